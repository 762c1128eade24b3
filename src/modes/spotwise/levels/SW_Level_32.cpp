/*
 * The active states of the box nodes hold the progress: chest closed, then chest open with the
 * little box closed, then both open and the target shown. A press on key1 starts a count that
 * Update carries on, and when it runs out the copy button appears; tapping that brings out key2.
 * OnEndDrag tries the dropped key on whichever lock is next.
 */
#include "engine/Time.h"
#include "modes/spotwise/SWLanguageManager.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// One key, two locks: a chest, and a little box inside it. Held still for over a second, the key offers
/// to be copied, as text on a phone does; the copy opens the second lock. Spend the only key on the chest
/// first and the little box stays shut until a restart.
class SW_Level_32 : public SWLevelBase {
    static constexpr float kLongPress = 1;

    // Set when the button is offered, not when it is tapped, so the offer comes only once.
    bool _didCopy = false, _isLongPress = false;
    float _longPressTime = 0;
    Ref<Node> bigBoxClose, bigBoxOpen;
    Ref<SWItemTrigger> bigBoxLock;
    Ref<Node> smallBoxClose, smallBoxOpen;
    Ref<SWItemTrigger> smallBoxLock;
    Ref<SWDragItem> key1, key2;
    Ref<Node> copyBtn;
    Ref<Kestrel::TextBlend> copyText;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("bigBoxClose", bigBoxClose)("bigBoxOpen", bigBoxOpen)("bigBoxLock", bigBoxLock);
        f("smallBoxClose", smallBoxClose)("smallBoxOpen", smallBoxOpen)("smallBoxLock", smallBoxLock);
        f("key1", key1)("key2", key2)("copyBtn", copyBtn)("copyText", copyText);
        f.State("didCopy", _didCopy)("isLongPress", _isLongPress);
    }

    void Start() override {
        SWLevelBase::Start();
        copyText->SetText(SWLanguageManager::GetCommonText("copy_copy"));
        bigBoxOpen->SetActive(false);
        smallBoxClose->SetActive(false);
        smallBoxOpen->SetActive(false);
        key2->SetActive(false);
        copyBtn->SetActive(false);
    }

    void OnPointerDown(const PointerEvent& event) override {
        // Each press starts the count afresh, so two holds of 0.6 seconds do not add up to one
        // long one. A second finger put down elsewhere also cancels the hold.
        _isLongPress = event.hit == Ref<Node>(&key1->GetNode());
        _longPressTime = 0;
        if (event.hit == copyBtn) {
            copyBtn->SetActive(false);
            key2->SetActive(true);
        }
    }

    void OnPointerUp(const PointerEvent&) override { _isLongPress = false; }

    void OnBeginDrag(const PointerEvent& event) override {
        SWLevelBase::OnBeginDrag(event);
        // Moving the key ends the hold, so carrying it about for a second does not bring up the
        // button.
        _isLongPress = false;
    }

    void Update() override { CheckLongPressShowCopyButton(); }

    void CheckLongPressShowCopyButton() {
        if (!_isLongPress || _didCopy) return;
        _longPressTime += Time::kStep;
        if (_longPressTime > kLongPress) {
            _didCopy = true;
            copyBtn->SetActive(true);
        }
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> key = DraggingItem();
        // Either key fits either lock; what matters is that one is left for the second.
        if (key && (key == key1 || key == key2)) {
            const Ref<Node> node = &key->GetNode();
            // While the chest is closed only its lock is tested, and the else keeps one drop from
            // opening both boxes.
            if (bigBoxClose->IsActiveSelf()) {
                if (bigBoxLock->IsInsideObj(node)) {
                    // A key is used up by the lock it opens.
                    key->SetActive(false);
                    bigBoxClose->SetActive(false);
                    bigBoxOpen->SetActive(true);
                    smallBoxClose->SetActive(true);
                }
            } else if (smallBoxClose->IsActiveSelf() && smallBoxLock->IsInsideObj(node)) {
                key->SetActive(false);
                smallBoxClose->SetActive(false);
                smallBoxOpen->SetActive(true);
                target->SetActive(true);
            }
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_32);

}  // namespace tricklet::Spotwise
