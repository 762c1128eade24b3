/*
 * Leads through a chain of swapped nodes: each drop hides one picture of the bear and shows the
 * next, from sleeping to waking to standing. The last swap runs the target's wiggle with a
 * follow-up that drops it, and only after the fall does a tap on the target reach the base class.
 * The bird and the swatting hand are side reactions that do not advance the chain.
 */
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The target hangs in sight but only wiggles until it drops: a feather pulled from the bird, tickled on
/// the sleeping bear's nose, wakes the bear, and the bear lifted to its place shakes the target down.
/// A tap on the sleeping bear makes it swat.
class SW_Level_75 : public SWLevelBase {
    static constexpr float kPluck = 50;

    Tween _bearHandAnim, _sugarAnim;
    bool _sugarDidDrop = false;
    Ref<Node> bird, angryBird;
    Ref<SWDragItem> feather;
    Ref<Node> featherImg;
    Ref<Button> bearSleep;
    Ref<Node> bearHand;
    Ref<SWItemTrigger> bearNose;
    Ref<Node> bearSleep2;
    Ref<SWDragItem> bearWakeup;
    Ref<Node> bearStand;
    Ref<SWItemTrigger> pickTrigger;

public:
    // Not called from within this class: Bind registers it by name as a handler. OnDrag makes the
    // same swap itself when the feather comes loose.
    void OnClickedBird() {
        bird->SetActive(false);
        angryBird->SetActive(true);
    }

private:
    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("bird", bird)("angryBird", angryBird)("feather", feather)("featherImg", featherImg);
        f("bearSleep", bearSleep)("bearHand", bearHand)("bearNose", bearNose)("bearSleep2", bearSleep2);
        f("bearWakeup", bearWakeup)("bearStand", bearStand)("pickTrigger", pickTrigger);
        f.State("sugarDidDrop", _sugarDidDrop);
        f.Handler("OnClickedBird", [this] { OnClickedBird(); });
    }

    void Start() override {
        SWLevelBase::Start();
        bearSleep->onClick.Connect(this, &SW_Level_75::OnClickedSleepBear);
    }

    void OnTargetClicked() override {
        // The flag is set when the fall ends, not when it begins, so a tap during that half second
        // still only wiggles the target.
        if (_sugarDidDrop) {
            SWLevelBase::OnTargetClicked();
        } else {
            DoSugarShakeAnim();
        }
    }

    // Four turns of 0.1 second take the target right, back, left and back, and end it upright. The
    // optional callback runs after them, about 0.4 second later; a plain tap passes none.
    void DoSugarShakeAnim(std::function<void()> then = {}) {
        _sugarAnim.Kill();
        const Ref<Node> sugar = &target->GetNode();
        _sugarAnim = Sequence()
                         .Append(Animate(sugar).Rotate(15, 0.1f).SetEase(Ease::Linear))
                         .Append(Animate(sugar).Rotate(0, 0.1f).SetEase(Ease::Linear))
                         .Append(Animate(sugar).Rotate(-15, 0.1f).SetEase(Ease::Linear))
                         .Append(Animate(sugar).Rotate(0, 0.1f).SetEase(Ease::Linear))
                         .AppendCallback([this, then = std::move(then)] {
                             // The handle is cleared before the callback runs, so it no longer
                             // refers to the finished wiggle when the next motion starts.
                             _sugarAnim = {};
                             if (then) then();
                         });
    }

    void OnClickedSleepBear() {
        // A tap during a swat, which lasts 0.8 second, is ignored rather than starting it over.
        if (_bearHandAnim.IsActive()) return;
        bearHand->SetActive(true);
        _bearHandAnim = Sequence()
                            .Append(Animate(bearHand).Rotate(30, 0.2f))
                            .Append(Animate(bearHand).Rotate(0, 0.4f))
                            .Append(Animate(bearHand).Rotate(15, 0.2f))
                            .AppendCallback([this] {
                                bearHand->SetActive(false);
                                _bearHandAnim = {};
                            });
    }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        // The active featherImg marks the feather as already plucked, so the lines below run once.
        if (featherImg->IsActiveSelf() || DraggingItem() != feather) return;
        // Measured from the feather's start, not along the path: wandering about within 50 units
        // does not pluck it, and exactly 50 is still too little.
        if (Distance(feather->AnchoredPosition(), feather->StartPos) <= kPluck) return;
        featherImg->SetActive(true);
        bird->SetActive(false);
        angryBird->SetActive(true);
        feather->resetIfEnd = false;
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> dragged = DraggingItem();
        if (dragged == feather && bearNose->IsInsideObj(&feather->GetNode())) {
            feather->SetActive(false);
            bearSleep->SetActive(false);
            bearSleep2->SetActive(true);
            DelayDoAction(
                [this] {
                    // The second sleeping picture holds for half a second before the bear that can
                    // be dragged replaces it.
                    bearSleep2->SetActive(false);
                    bearWakeup->SetActive(true);
                },
                0.5f);
        } else if (dragged == bearWakeup && pickTrigger->IsInsideObj(&bearWakeup->GetNode())) {
            bearWakeup->SetActive(false);
            bearStand->SetActive(true);
            DoSugarShakeAnim([this] {
                // Whatever still animates the target's node is stopped first, so that nothing else
                // moves it during the fall.
                Animate(&target->GetNode()).Kill();
                Animate(&target->GetNode()).MoveAnchoredY(-400, 0.5f).OnComplete([this] {
                    _sugarDidDrop = true;
                });
            });
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_75);

}  // namespace tricklet::Spotwise
