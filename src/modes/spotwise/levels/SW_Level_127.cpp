#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The pepper in her food: half a second, then the first picture of her sneeze, a second more and the
/// second, which brings out the target. The two box buttons only swap with each other.
class SW_Level_127 : public SWLevelBase {
    std::vector<Ref<Node>> girls;
    Ref<SWItemTrigger> eatTrigger;
    Ref<SWDragItem> pepper;
    Ref<Button> match, matchOpen;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("girls", girls)("eatTrigger", eatTrigger)("pepper", pepper)("match", match)("matchOpen", matchOpen);
    }

    void Start() override {
        SWLevelBase::Start();
        match->onClick.Connect(this, [this] {
            match->SetActive(false);
            matchOpen->SetActive(true);
        });
        matchOpen->onClick.Connect(this, [this] {
            match->SetActive(true);
            matchOpen->SetActive(false);
        });
    }

    void OnEndDrag(const PointerEvent& event) override {
        SWLevelBase::OnEndDrag(event);
        if (!pepper->GetNode().IsActiveSelf() || !eatTrigger->IsInsideObj(&pepper->GetNode())) return;
        pepper->SetActive(false);
        DelayDoAction(
            [this] {
                girls[0]->SetActive(false);
                girls[1]->SetActive(true);
                DelayDoAction(
                    [this] {
                        girls[1]->SetActive(false);
                        girls[2]->SetActive(true);
                    },
                    1);
            },
            0.5f);
    }
};
TRICKLET_COMPONENT(SW_Level_127);

}  // namespace tricklet::Spotwise
