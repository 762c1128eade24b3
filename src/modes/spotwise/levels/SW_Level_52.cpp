/*
 * Times how long the sun stays over the goblin and, once that is long enough, runs a two-step
 * reveal. The goblin trigger's enter and exit callbacks, set in Start, only switch the clock on
 * and off; Update advances it and starts the reveal. Drops are judged apart from this in
 * OnEndDrag, where letting go of the sun has no effect of its own before the base class runs.
 */
#include "engine/Time.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The sun held on the goblin for a second and a half changes it, and the target comes out. Anything
/// else dropped on the goblin gets its cross; the sword goes to the prince.
class SW_Level_52 : public SWLevelBase {
    static constexpr float kSunshine = 1.5f;

    Ref<SWItemTrigger> _princeTrigger;
    bool _doingSunshine = false;
    float _sunshineTime = 0;
    bool _didShowPrincess = false;
    Ref<SWDragItem> sun;
    Ref<SWItemTrigger> goblinTrigger;
    Ref<Node> undressObj, cloth1, cloth2;
    Ref<SWDragItem> prince;
    Ref<Node> princeSword;
    Ref<SWDragItem> sword, meat;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("sun", sun)("goblinTrigger", goblinTrigger)("undressObj", undressObj)("cloth1", cloth1)("cloth2",
                                                                                                  cloth2);
        f("prince", prince)("princeSword", princeSword)("sword", sword)("meat", meat);
        f.State("doingSunshine", _doingSunshine)("sunshineTime", _sunshineTime)("didShowPrincess",
                                                                                _didShowPrincess);
    }

    void Start() override {
        SWLevelBase::Start();
        _princeTrigger = prince->GetNode().Get<SWItemTrigger>();
        goblinTrigger->ObjEnterAction = [this](Ref<Node> obj) {
            if (obj != Ref<Node>(&sun->GetNode())) return;
            _doingSunshine = true;
            // Each entry starts from zero, so the time must be unbroken: one second on, a moment
            // off and one more second on is still short of 1.5.
            _sunshineTime = 0;
        };
        goblinTrigger->ObjExitAction = [this](Ref<Node> obj) {
            if (obj == Ref<Node>(&sun->GetNode())) _doingSunshine = false;
        };
    }

    void Update() override {
        if (!_doingSunshine || _didShowPrincess) return;
        _sunshineTime += Time::kStep;
        if (_sunshineTime >= kSunshine) DoShowPrincess();
    }

    void DoShowPrincess() {
        // Set a full second before the target appears (two waits of 0.5), the flag stops the count
        // in Update, and taking the sun away no longer cancels anything.
        if (std::exchange(_didShowPrincess, true)) return;
        DelayDoAction(
            [this] {
                goblinTrigger->SetActive(false);
                undressObj->SetActive(true);
                DelayDoAction(
                    [this] {
                        undressObj->SetActive(false);
                        target->SetActive(true);
                        cloth1->SetActive(true);
                        cloth2->SetActive(true);
                    },
                    0.5f);
            },
            0.5f);
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> dragged = DraggingItem();
        // The goblin is tested first: a sword dropped where both triggers hold it gets the cross
        // and does not reach the prince.
        if (dragged && goblinTrigger->IsInsideObj(&dragged->GetNode()) && dragged != sun) {
            goblinTrigger->GetNode().Get<SWClickItem>()->ShowResult();
        } else if (dragged && _princeTrigger->IsInsideObj(&dragged->GetNode()) && dragged == sword) {
            sword->SetActive(false);
            princeSword->SetActive(true);
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_52);

}  // namespace tricklet::Spotwise
