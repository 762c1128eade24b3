#pragma once

#include <chrono>

#include "app/ui/MonoBase.h"
#include "themes/ThemeConfig.h"

namespace tricklet {

class Text;
class ThemeLogo;
class UnlockGauge;

/// The two figures on the card game's entry, which grow through the day.
struct PlayerCounts {
    int tried = 0, won = 0;

    static PlayerCounts At(std::chrono::milliseconds sinceMidnight, float rate);
};

/// One theme in the theme list.
class ThemeOption : public MonoBase {
public:
    /// `enter` is called when the theme is tapped while it is open.
    void Init(ThemeConfig config, Callback<LevelType> enter);
    /// Opens the theme if the player has reached it, and shows how things stand.
    void UpdateUnlock();

    void Bind(Fields& f) override;

private:
    void ShowPlayerCounts();
    void BtnClick();

    Ref<ThemeLogo> logImg;
    Ref<UnlockGauge> sliderObj;
    Ref<Text> titleText, hbTitle1, hbTitle2;
    Ref<Node> lockObj, completedMark, newMark, redMark, hbCon, okBtn;

    ThemeConfig curConfig_;
    Callback<LevelType> btnCall_;
};

}  // namespace tricklet
