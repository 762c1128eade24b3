#include <chrono>

#include "engine/Device.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `resultCell`, or have the template call `CheckWin` while the phone's date lies in the year 1970. Other
/// taps do nothing. `mans` shows its first picture before and its second after.
class Level_210_pop_time : public Puzzle {
    static constexpr int kYear = 1970;
    static constexpr float kWinDelay = 0.5f;

    Ref<OperateCell> resultCell;
    std::vector<Ref<Node>> mans;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("mans", mans);
        f.Handler("CheckWin", [this] { CheckWin(); });
    }
    void Init() override {
        Puzzle::Init();
        ActivateOnly(mans, 0);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == resultCell && !win && !mask) Answer();
    }

    void CheckWin() {
        if (win || mask) return;
        const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Device::I().Now()));
        if (today.year() == std::chrono::year(kYear)) Answer();
    }
    void Answer() {
        ActivateOnly(mans, 1);
        Solve(content, kWinDelay);
    }
};
TRICKLET_COMPONENT(Level_210_pop_time);

}  // namespace tricklet
