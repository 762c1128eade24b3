#include <algorithm>

#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// She sings on and on. An apple that the snake has bitten, given to her, puts her to sleep, and the
/// one standing in front of the target walks off; the frog only makes her start.
class SW_Level_100 : public SWLevelBase {
    bool _princessDeath = false;
    std::vector<Ref<SWDragItem>> apples;
    std::vector<Ref<Node>> poisonApples;
    std::vector<Ref<SWItemTrigger>> snakes;
    Ref<SWItemTrigger> princessTrigger;
    std::vector<Ref<Node>> princess;
    Ref<Node> prince;
    Ref<SWDragItem> frog;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("apples", apples)("poisonApples", poisonApples)("snakes", snakes)("princessTrigger",
                                                                            princessTrigger);
        f("princess", princess)("prince", prince)("frog", frog);
        f.State("princessDeath", _princessDeath);
    }

    void Start() override {
        SWLevelBase::Start();
        DelayDoAction([] { SWAudioManager::PlayContinue(SWAudioManager::PRINCESS_SINGING); }, 1);
    }

    void OnDestroy() override {
        SWLevelBase::OnDestroy();
        SWAudioManager::StopContinue();
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> g = DraggingItem();
        if (const auto at = std::ranges::find(apples, g); g && at != apples.end()) {
            const auto k = static_cast<std::size_t>(at - apples.begin());
            const Ref<Node> apple = &g->GetNode();
            if (!poisonApples[k]->IsActiveSelf()) {
                for (const Ref<SWItemTrigger>& snake : snakes) {
                    if (!snake->GetNode().IsActiveSelf() || !snake->IsInsideObj(apple)) continue;
                    poisonApples[k]->SetActive(true);
                    snakes[0]->SetActive(false);
                    snakes[1]->SetActive(true);
                }
            } else if (!_princessDeath && princessTrigger->IsInsideObj(apple)) {
                _princessDeath = true;
                g->SetActive(false);
                PrincessDoDead();
            }
        } else if (g && g == frog && !_princessDeath) {
            PrincessShowState(princessTrigger->IsInsideObj(&frog->GetNode()) ? 1 : 0);
        }
        SWLevelBase::OnEndDrag(event);
    }

    void PrincessShowState(int picture) {
        for (std::size_t i = 0; i < princess.size(); ++i)
            princess[i]->SetActive(static_cast<int>(i) == picture);
    }

    void PrincessDoDead() {
        PrincessShowState(2);
        SWAudioManager::StopContinue();
        SWAudioManager::PlayOnce(SWAudioManager::EAT_APPLE);
        DelayDoAction(
            [this] {
                PrincessShowState(3);
                Animate(prince).MoveAnchoredX(-350, 0.8f);
            },
            1);
    }
};
TRICKLET_COMPONENT(SW_Level_100);

}  // namespace tricklet::Spotwise
