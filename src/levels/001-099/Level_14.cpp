#include <chrono>

#include "engine/Device.h"
#include "level/pieces/NumInput_Nine.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Type the time that it really is, as four digits. Morning and afternoon count the same, and a time that was
/// right when the first digit was typed stays right when the minute turns before OK.
class Level_14 : public Puzzle {
    std::array<Ref<Text>, 4> digits;
    Ref<NumInput_Nine> numInput;
    std::optional<LocalTime> begun;

    void Bind(Fields& f) override {
        f("num1", digits[0])("num2", digits[1])("num3", digits[2])("num4", digits[3])("numInput", numInput);
    }
    void Start() override {
        numInput->ResultChanged.Connect(this, [this](const std::string& typed) {
            if (!begun) begun = Device::I().Now();
            ShowDigits(typed);
        });
        numInput->ClearCallBack.Connect(this, [this] { ShowDigits(""); });
        numInput->OkCallBack.Connect(this, [this](const std::string& typed) {
            if (typed.size() < digits.size()) {
                Fail();
            } else {
                IsTime(typed, Device::I().Now()) || (begun && IsTime(typed, *begun)) ? Solve()
                                                                                     : FailAndRestart();
            }
        });
    }
    void Init() override {
        Puzzle::Init();
        numInput->ClearNum();
        ShowDigits("");
    }

    void ShowDigits(const std::string& typed) {
        if (typed.empty()) begun.reset();
        for (std::size_t i = 0; i < digits.size(); ++i)
            digits[i]->SetText(i < typed.size() ? typed.substr(i, 1) : "");
    }
    /// Reads "hhmm", and ignores any digits after those.
    static bool IsTime(std::string_view typed, LocalTime moment) {
        const std::chrono::hh_mm_ss time(moment - std::chrono::floor<std::chrono::days>(moment));
        const std::optional<int> hour = ParseNumber(typed.substr(0, 2));
        return hour && *hour < 24 && *hour % 12 == time.hours().count() % 12 &&
               ParseNumber(typed.substr(2, 2)) == time.minutes().count();
    }
};
TRICKLET_COMPONENT(Level_14);

}  // namespace tricklet
