#include "engine/ui/Slider.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// `phone` is out of reach. Dialling on the pad `number` only lights its digit marks `inputIamge`, and the
/// fifth tap clears them with a cross. The slider `geboSlider` is how far the reach goes: it never goes back
/// below the longest so far, and from 0.9 on the phone is taken (`childrens` 2 to 3, then 1 to 4) and the
/// level is won. Taps on other pieces show a cross.
class Level_343 : public Puzzle {
    enum Picture { kRinging = 2, kAnswered = 3, kOnShelf = 1, kTaken = 4 };
    static constexpr float kStart = 0.4f, kReach = 0.9f, kStepSeconds = 1;
    static constexpr int kDigits = 5;

    Ref<OperateCell> phone, number, boy;
    std::vector<Ref<Node>> inputIamge;
    Ref<Slider> geboSlider;

    bool canWin = false;
    int clickCount = 0;
    /// The longest reach so far.
    float lastValue = kStart;

    void Bind(Fields& f) override {
        f("phone", phone)("number", number)("boy", boy)("inputIamge", inputIamge)("geboSlider", geboSlider);
        f.State("canWin", canWin)("clickCount", clickCount)("lastValue", lastValue);
    }
    void Start() override {
        geboSlider->onValueChanged.Connect(this, [this](float value) { CheckLenth(value); });
    }
    void Init() override {
        Puzzle::Init();
        lastValue = kStart;
        geboSlider->SetValue(kStart);
        canWin = false;
        clickCount = 0;
        Deactivate(inputIamge);
        ShowPicture(kOnShelf, true);
        ShowPicture(kRinging, true);
        ShowPicture(kAnswered, false);
        ShowPicture(kTaken, false);
    }

    void ShowPicture(Picture picture, bool shown) { phone->childrens.at(picture)->SetActive(shown); }

    /// The reach only grows.
    void CheckLenth(float value) {
        lastValue = std::max(lastValue, value);
        geboSlider->SetValue(lastValue);
        if (lastValue < kReach || canWin) return;
        mask = canWin = true;
        StartRoutine(Wait1S());
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || canWin || !cell) return;
        if (cell != number) {
            Fail(AnchorOf(cell));
            target = {};
            return;
        }
        inputIamge.at(static_cast<std::size_t>(clickCount))->SetActive(true);
        if (++clickCount < kDigits) return;
        Deactivate(inputIamge);
        clickCount = 0;
        Fail(AnchorOf(number));
    }

    /// The phone is answered, and brought down.
    Routine Wait1S() {
        Deactivate(inputIamge);
        ShowPicture(kRinging, false);
        ShowPicture(kAnswered, true);
        co_yield Seconds{kStepSeconds};
        ShowPicture(kOnShelf, false);
        ShowPicture(kTaken, true);
        co_yield Seconds{kStepSeconds};
        Solve(AnchorOf(boy));
    }
};
TRICKLET_COMPONENT(Level_343);

}  // namespace tricklet
