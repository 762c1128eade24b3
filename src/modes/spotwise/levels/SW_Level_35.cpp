/*
 * Rubbing is measured in OnDrag while the eraser is over the dragon, whereas meat, sword and
 * prince take effect on release, in OnEndDrag. Dragon and prince each have several looks, switched
 * by showing and hiding nodes, and a delayed action ends the brief ones after a second. The three
 * dragon looks share one alpha, so the fading holds whichever is showing.
 */
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A dragon bobbing at the castle gate. Meat only feeds it, and a prince with a sword is sent running; the
/// eraser rubbed over it fades it a tenth for every 300 of rubbing, until it is gone and the way is clear.
class SW_Level_35 : public SWLevelBase {
    static constexpr float kRubLength = 300;
    static constexpr float kFadeStep = 0.1f;

    Tween _dragonIdleAnim;
    Ref<SWItemTrigger> _dragonTrigger, _princeTrigger;
    // Rubbing since the last fade step. It is not cleared between drags, so several short rubs add
    // up.
    float _eraserDis = 0;
    Ref<Node> dragon, dragonNormal, dragonMeat, dragonFire;
    Ref<SWDragItem> prince;
    Ref<Node> princeNormal, princeSword, princeRun;
    Ref<SWDragItem> sword, meat, eraser;
    Ref<Node> boxFail;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("dragon", dragon)("dragonNormal", dragonNormal)("dragonMeat", dragonMeat)("dragonFire", dragonFire);
        f("prince", prince)("princeNormal", princeNormal)("princeSword", princeSword)("princeRun", princeRun);
        f("sword", sword)("meat", meat)("eraser", eraser)("boxFail", boxFail);
        f.State("eraserDis", _eraserDis);
    }

    void Start() override {
        SWLevelBase::Start();
        SetupDragonIdleAnim();
        _dragonTrigger = dragon->Get<SWItemTrigger>();
        _princeTrigger = prince->GetNode().Get<SWItemTrigger>();
    }

    void SetupDragonIdleAnim() {
        _dragonIdleAnim = Sequence()
                              .Append(Animate(dragon).MoveAnchoredY(350, 0.8f).SetEase(Ease::InOutSine))
                              .Append(Animate(dragon).MoveAnchoredY(300, 0.8f).SetEase(Ease::InOutSine))
                              .LoopForever();
    }

    void OnDestroy() override {
        SWLevelBase::OnDestroy();
        // The bobbing loops without end, so it has to be stopped when the level goes.
        _dragonIdleAnim.Kill();
    }

    static Ref<Image> ImageOf(const Ref<Node>& node) { return node->Get<Image>(); }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        // The active check stops the rubbing from counting once the dragon is gone, so the ending
        // runs once.
        if (DraggingItem() != eraser || !dragon->IsActiveSelf() ||
            !_dragonTrigger->IsInsideObj(&eraser->GetNode())) {
            return;
        }
        // The length of each move is added, so rubbing to and fro counts in full although the
        // eraser ends where it began.
        _eraserDis += event.delta.Length();
        if (_eraserDis <= kRubLength) return;
        // The normal look is the reference even while another is showing; its colour, with the
        // lowered alpha, is written to all three.
        const Color normal = ImageOf(dragonNormal)->GetColor();
        const float a = normal.a - kFadeStep;
        for (const Ref<Node>& look : {dragonNormal, dragonMeat, dragonFire})
            ImageOf(look)->SetColor(normal.WithAlpha(a));
        // Any excess is dropped: 290 and a move of 25 make 315, which fades one step, and the next
        // starts from 0 rather than 15.
        _eraserDis = 0;
        // A step may land below zero, as from 0.05 to -0.05, and that also counts as gone.
        if (a <= 0) {
            dragon->SetActive(false);
            boxFail->SetActive(false);
            target->SetActive(true);
        }
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> item = DraggingItem();
        if (item == meat && _dragonTrigger->IsInsideObj(&meat->GetNode())) {
            meat->SetActive(false);
            dragonNormal->SetActive(true);
            dragonMeat->SetActive(true);
            // The fire is put out here too, in case the meat arrives while the dragon is still
            // breathing it at the prince.
            dragonFire->SetActive(false);
            DelayDoAction([this] { dragonMeat->SetActive(false); }, 1);
        } else if (item == sword && _princeTrigger->IsInsideObj(&sword->GetNode())) {
            sword->SetActive(false);
            princeNormal->SetActive(false);
            // This look is also the mark that the prince is armed, which the drop on the dragon
            // checks.
            princeSword->SetActive(true);
            princeRun->SetActive(false);
        } else if (item == prince && _dragonTrigger->IsInsideObj(&prince->GetNode())) {
            // Hiding the sword look at once disarms him, so a second drop while he runs does not
            // start the scene again. Afterwards he is back to his normal look, and the sword stays
            // hidden.
            if (princeSword->IsActiveSelf()) {
                dragonNormal->SetActive(false);
                dragonFire->SetActive(true);
                princeRun->SetActive(true);
                princeSword->SetActive(false);
                DelayDoAction(
                    [this] {
                        dragonNormal->SetActive(true);
                        dragonFire->SetActive(false);
                        princeNormal->SetActive(true);
                        princeRun->SetActive(false);
                    },
                    1);
            }
            // Reached with or without the sword: bringing the prince to the dragon shows the
            // dragon's result either way.
            dragon->Get<SWClickItem>()->ShowResult();
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_35);

}  // namespace tricklet::Spotwise
