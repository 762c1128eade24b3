#include "engine/Time.h"
#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A locked phone. A finger held on the fingerprint area for a second opens it; the keypad takes four
/// presses and turns every code down.
class SW_Level_126 : public SWLevelBase {
    bool _didUnlock = false, _touching = false;
    float _timer = 0;
    Ref<Node> handRt, phoneObj;
    Ref<SWItemTrigger> touchId;
    Ref<Node> lockObj, unlockObj;
    Ref<Text> phoneText;
    Ref<Button> phoneBtn;
    Ref<Node> unlockPhoneObj, imageX;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("handRt", handRt)("phoneObj", phoneObj)("touchId", touchId)("lockObj", lockObj)("unlockObj",
                                                                                          unlockObj);
        f("phoneText", phoneText)("phoneBtn", phoneBtn)("unlockPhoneObj", unlockPhoneObj)("imageX", imageX);
        f.State("didUnlock", _didUnlock)("touching", _touching)("timer", _timer);
    }

    void Start() override {
        SWLevelBase::Start();
        touchId->ObjEnterAction = [this](Ref<Node> obj) {
            if (obj == handRt) _touching = true;
        };
        touchId->ObjExitAction = [this](Ref<Node> obj) {
            if (obj != handRt) return;
            _touching = false;
            _timer = 0;
        };
        phoneBtn->onClick.Connect(this, &SW_Level_126::OnClickPhoneButton);
    }

    void Update() override {
        if (!_touching || _didUnlock) return;
        _timer += Time::kStep;
        if (_timer > 1) DoUnlockPhone();
    }

    void DoUnlockPhone() {
        if (std::exchange(_didUnlock, true)) return;
        handRt->SetHittable(false);
        lockObj->SetActive(false);
        unlockObj->SetActive(true);
        DelayDoAction(
            [this] {
                phoneObj->SetActive(false);
                unlockPhoneObj->SetActive(true);
            },
            0.5f);
    }

    void OnClickPhoneButton() {
        if (phoneText->GetText().size() > 3) return;
        phoneText->SetText(phoneText->GetText() + "*");
        if (phoneText->GetText().size() != 4) return;
        SWAudioManager::PlayFalse();
        Sequence()
            .AppendCallback([this] {
                imageX->SetScale(0);
                imageX->SetActive(true);
            })
            .Append(Animate(imageX).Scale(1, 0.5f))
            .AppendInterval(0.3f)
            .AppendCallback([this] {
                phoneText->SetText("");
                imageX->SetActive(false);
            });
    }
};
TRICKLET_COMPONENT(SW_Level_126);

}  // namespace tricklet::Spotwise
