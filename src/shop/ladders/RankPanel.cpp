#include "app/Common.h"
#include "engine/assets/Template.h"
#include "shop/ListScreen.h"
#include "shop/ladders/RankOption.h"

namespace tricklet {

/// The rank ladder. The game awards no ranks at present, so its rows are made but stay hidden.
class RankPanel : public ListScreen {
    void Bind(Fields& f) override {
        ListScreen::Bind(f);
        f("optionObj", optionObj_)("optionContent", optionContent_);
    }

    void Initialized() override {
        for (std::size_t rank = 0; rank < Common::RANK_LIMITS.size(); ++rank)
            optionObj_.Instantiate<RankOption>(optionContent_)->SetActive(false);
    }

    void UpdatePanel() override { ShowFromTop(); }

    Template optionObj_;
    Ref<Node> optionContent_;
};

TRICKLET_COMPONENT(RankPanel);

}  // namespace tricklet
