/*
 * Runs a balancing walk beside a separate drag puzzle. Releasing a walk button either rolls for a
 * step or, while the monkey leans, rights it; which of the three monkey nodes is active serves as
 * the state. Each successful step shifts the odds of the next one. The banana drop starts a timed
 * sequence that reveals the target and does not depend on the walk.
 */
#include "engine/Random.h"
#include "engine/Scene.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The monkey on the rope walks by two buttons, and leans and falls at random; the way on is the
/// banana, which the audience takes and answers by throwing the target out.
class SW_Level_59 : public SWLevelBase {
    static constexpr float kStep = 50;

    // A step succeeds only when a roll of at most 100 is above its range, so at 100 the first step
    // back is bound to fail, while a step forward needs more than 30. Each success moves the two
    // by 10 in opposite directions, keeping their sum at 130: after seven net steps forward they
    // stand at 30 and 100, and forward is the blocked way.
    int _backFailRange = 100, _frontFailRange = 30;
    Ref<Node> monkey, monkeyNormal, monkeyFront, monkeyBack, lineRt;
    Ref<SWDragItem> banana;
    Ref<SWItemTrigger> audienceTrigger;
    Ref<Node> audienceHandObj, throwBananaPoint, backBtn, frontBtn;
    /// The handle peeking out behind the little monkey and its dream of a banana, until the swap.
    Ref<Node> umbrellaHandle;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("monkey", monkey)("monkeyNormal", monkeyNormal)("monkeyFront", monkeyFront)("monkeyBack",
                                                                                      monkeyBack);
        f("lineRt", lineRt)("banana", banana)("audienceTrigger", audienceTrigger)("audienceHandObj",
                                                                                  audienceHandObj);
        f("throwBananaPoint", throwBananaPoint)("backBtn", backBtn)("frontBtn", frontBtn);
        f("umbrellaHandle", umbrellaHandle);
        f.State("backFailRange", _backFailRange)("frontFailRange", _frontFailRange);
    }

    void Start() override {
        SWLevelBase::Start();
        audienceHandObj->SetActive(false);
        monkeyFront->SetActive(false);
        monkeyBack->SetActive(false);
        // Dividing by the level's own scale makes up for it: a screen 1000 wide at scale 0.5 needs
        // a width of 2000. The scale must not be zero.
        lineRt->SetWidth(Scene::I().ScreenSize().x / GetNode().Scale().x);
    }

    bool IsWalkButton(const Ref<Node>& node) const { return node == frontBtn || node == backBtn; }

    void OnPointerDown(const PointerEvent& event) override {
        if (IsWalkButton(event.hit)) Animate(event.hit).Scale(1.2f, 0.1f);
    }

    void OnPointerUp(const PointerEvent& event) override {
        if (!IsWalkButton(event.hit)) return;
        Animate(event.hit).Scale(1, 0.1f);
        const bool forward = event.hit == frontBtn;
        if (monkeyNormal->IsActiveSelf()) {
            MonkeyTryMove(forward);
        } else if ((forward && monkeyBack->IsActiveSelf()) || (!forward && monkeyFront->IsActiveSelf())) {
            // Only the button opposite to the lean rights the monkey, and that press is spent on
            // it: no roll, no step. The button on the side of the lean does nothing.
            monkeyNormal->SetActive(true);
            monkeyFront->SetActive(false);
            monkeyBack->SetActive(false);
        }
    }

    void MonkeyTryMove(bool forward) {
        const int r = Random::Int(0, 100);
        float goal = monkey->AnchoredPosition().x;
        if (forward ? _frontFailRange < r : _backFailRange < r) {
            _frontFailRange += forward ? 10 : -10;
            _backFailRange += forward ? -10 : 10;
            goal += forward ? kStep : -kStep;
        } else {
            DoMonkeyFail();
        }
        // After a failed roll the goal is still the x read above, so the monkey leans without
        // advancing.
        Animate(monkey).MoveAnchoredX(goal, 0.3f);
    }

    void DoMonkeyFail() {
        if (!monkeyNormal->IsActiveSelf()) return;
        const int r = Random::Int(0, 2);
        monkeyNormal->SetActive(false);
        monkeyBack->SetActive(r == 0);
        monkeyFront->SetActive(r == 1);
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (DraggingItem() == banana && audienceTrigger->IsInsideObj(&banana->GetNode())) {
            Sequence()
                .AppendCallback([this] {
                    banana->SetActive(false);
                    // The target is put at the hand before the 1.5 second wait, so it is already
                    // in place when both are switched on.
                    target->GetNode().SetPosition(audienceHandObj->Position());
                })
                .AppendInterval(1.5f)
                .AppendCallback([this] {
                    audienceHandObj->SetActive(true);
                    umbrellaHandle->SetActive(false);
                    target->SetActive(true);
                })
                .Append(Animate(&target->GetNode()).Move(throwBananaPoint->Position(), 0.5f));
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_59);

}  // namespace tricklet::Spotwise
