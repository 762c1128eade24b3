/*
 * Uses the active cannonPull node as the sign that the cannon is drawn: the rope trigger's exit
 * callback switches it on, and the end of a drag switches it off and fires. The match runs beside
 * this on two flags, lit and burnt out, that are set once each and in that order.
 */
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The cord pulled out of its zone draws the cannon back, and letting go fires it. The match can be lit
/// on its box and burnt out on the cord, which does nothing more.
class SW_Level_70 : public SWLevelBase {
    bool _matchDidFire = false, _matchDidEnd = false;
    Ref<Node> cannon, cannonPull, rope, ropeAway, rabbit;
    Ref<SWItemTrigger> ropeTrigger;
    Ref<SWDragItem> ropeDrag;
    Ref<SWItemTrigger> matchBox;
    Ref<SWDragItem> matchDrag;
    Ref<Node> match, matchEnd, fire, smoke;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("cannon", cannon)("cannonPull", cannonPull)("rope", rope)("ropeAway", ropeAway)("rabbit", rabbit);
        f("ropeTrigger", ropeTrigger)("ropeDrag", ropeDrag)("matchBox", matchBox)("matchDrag", matchDrag);
        f("match", match)("matchEnd", matchEnd)("fire", fire)("smoke", smoke);
        f.State("matchDidFire", _matchDidFire)("matchDidEnd", _matchDidEnd);
    }

    void Start() override {
        SWLevelBase::Start();
        ropeTrigger->ObjExitAction = [this](Ref<Node> obj) {
            // The match is also dropped in this zone, so whatever is not the cord must be ignored
            // on leaving, or it would draw the cannon.
            if (obj != Ref<Node>(&ropeDrag->GetNode())) return;
            cannon->SetActive(false);
            cannonPull->SetActive(true);
        };
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (DraggingItem() == matchDrag) {
            const Ref<Node> stick = &matchDrag->GetNode();
            if (!_matchDidFire && matchBox->IsInsideObj(stick)) {
                _matchDidFire = true;
                fire->SetActive(true);
            } else if (_matchDidFire && !_matchDidEnd && ropeTrigger->IsInsideObj(stick)) {
                // Lighting and burning out take two separate drops. The flag is set before the
                // flame's half second of shrinking, so another drop meanwhile does not start it
                // again.
                _matchDidEnd = true;
                Animate(fire).Scale(0, 0.5f).OnComplete([this] {
                    fire->SetActive(false);
                    smoke->SetActive(true);
                    match->SetActive(false);
                    matchEnd->SetActive(true);
                    DelayDoAction([this] { smoke->SetActive(false); }, 0.8f);
                });
            }
        }
        SWLevelBase::OnEndDrag(event);
        // Checked after any drag, not just the cord's. Hiding ropeDrag with the rope takes the
        // cord out of play once the shot is fired.
        if (cannonPull->IsActiveSelf()) {
            cannonPull->SetActive(false);
            cannon->SetActive(true);
            rope->SetActive(false);
            ropeAway->SetActive(true);
            rabbit->SetActive(true);
            ropeDrag->SetActive(false);
        }
    }
};
TRICKLET_COMPONENT(SW_Level_70);

}  // namespace tricklet::Spotwise
