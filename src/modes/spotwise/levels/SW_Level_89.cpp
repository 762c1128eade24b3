/*
 * Swaps between pictures of one cat according to what was last given to it. OnEndDrag records the
 * gift in one of four flags and derives from them which cat and which held item are visible. The
 * held items can be dragged in turn, and when one enters throwTrigger the callback set in Start
 * shows catFly and clears the flags.
 */
#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The cat won't budge until it is busy: give it a toy or a treat, then carry the busy cat off to its
/// basket. A new gift gives back the one before.
class SW_Level_89 : public SWLevelBase {
    // At most one of these is true, and it names the gift that the next one will bring back.
    bool _playingBall = false, _playingWool = false, _eatingFish = false, _eatingFood = false;
    Ref<SWItemTrigger> catTrigger;
    Ref<Node> catNormal, catEat;
    Ref<SWDragItem> eatFish, eatFood;
    Ref<Node> catPlay;
    Ref<SWDragItem> playBall, playWool;
    Ref<Node> catFly;
    Ref<SWDragItem> wool, fish, food, ball;
    Ref<SWItemTrigger> throwTrigger;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("catTrigger", catTrigger)("catNormal", catNormal)("catEat", catEat)("eatFish", eatFish)("eatFood",
                                                                                                  eatFood);
        f("catPlay", catPlay)("playBall", playBall)("playWool", playWool)("catFly", catFly)("wool", wool);
        f("fish", fish)("food", food)("ball", ball)("throwTrigger", throwTrigger);
        f.State("playingBall", _playingBall)("playingWool", _playingWool)("eatingFish", _eatingFish);
        f.State("eatingFood", _eatingFood);
    }

    // Triggers report nodes while the fields hold components, so the item's own node is compared.
    static bool Is(const Ref<Node>& obj, const Ref<SWDragItem>& item) {
        return obj == Ref<Node>(&item->GetNode());
    }

    void Start() override {
        SWLevelBase::Start();
        catNormal->SetActive(true);
        catPlay->SetActive(false);
        catEat->SetActive(false);
        catFly->SetActive(false);
        throwTrigger->ObjEnterAction = [this](Ref<Node> obj) {
            // Only the four items shown with the busy cat count here; a loose gift that enters the
            // trigger changes nothing.
            if (!Is(obj, playBall) && !Is(obj, playWool) && !Is(obj, eatFish) && !Is(obj, eatFood)) return;
            obj->SetActive(false);
            catFly->SetActive(true);
            catNormal->SetActive(false);
            catPlay->SetActive(false);
            catEat->SetActive(false);
            // With the flags cleared, the gift that went along with the cat isn't given back when
            // another follows.
            _playingBall = _playingWool = _eatingFish = _eatingFood = false;
        };
    }

    void OnEndDrag(const PointerEvent& event) override {
        // With nothing dragged this is null and matches none of the four bound gifts, so gift is
        // false and given isn't dereferenced.
        const Ref<SWDragItem> given = DraggingItem();
        const bool gift = given == wool || given == fish || given == ball || given == food;
        if (gift && catTrigger->IsInsideObj(&given->GetNode())) {
            // The old gift returns before the flags are overwritten, as they are the only record
            // of it. After wool, a fish brings wool back, hides the fish and shows catEat with
            // eatFish.
            if (_playingBall) ball->SetActive(true);
            if (_playingWool) wool->SetActive(true);
            if (_eatingFish) fish->SetActive(true);
            if (_eatingFood) food->SetActive(true);
            _playingBall = given == ball;
            _playingWool = given == wool;
            _eatingFish = given == fish;
            _eatingFood = given == food;
            given->SetActive(false);
            catNormal->SetActive(false);
            catEat->SetActive(_eatingFish || _eatingFood);
            catPlay->SetActive(_playingWool || _playingBall);
            catFly->SetActive(false);
            playBall->SetActive(_playingBall);
            playWool->SetActive(_playingWool);
            eatFish->SetActive(_eatingFish);
            eatFood->SetActive(_eatingFood);
            SWAudioManager::PlayOnce(SWAudioManager::CAT_PLAY);
        }
        // Runs for each drag, whether or not the cat took something.
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_89);

}  // namespace tricklet::Spotwise
