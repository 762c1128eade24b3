#include "app/audio/AudioManager.h"
#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "shop/gift/RewardPopup.h"

namespace tricklet {

/// Cheers a new rank. Ranks carry no reward, and nothing opens it at present.
class RankPopPanel : public RewardPopup {
    void Bind(Fields& f) override {
        RewardPopup::Bind(f);
        f("okBtn", okBtn_);
    }

    void Initialized() override {
        okBtn_->onClick.Connect(this, [this] {
            AudioManager::PlayBtnClick();
            Close();
        });
    }

    void UpdateText() override { SetTitle(GameText("rank_title")); }

    Ref<Button> okBtn_;
};

TRICKLET_COMPONENT(RankPopPanel);

}  // namespace tricklet
