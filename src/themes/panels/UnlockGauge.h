#pragma once

#include <string>

#include "engine/Component.h"

namespace tricklet {

class Text;
struct ThemeConfig;

/// What opens a theme, in words and as a bar: "Themes/UnlockGauge".
class UnlockGauge : public Component {
public:
    /// Puts the theme's limit in `format`, for its "{0}". Hides the gauge when there is no theme or no limit.
    void ShowCondition(const ThemeConfig* theme, std::string format);
    /// The same with the caller's own words.
    void Show(const ThemeConfig* theme, std::string words);

    void Bind(Fields& f) override;

private:
    void PlaceVideoIcon();

    Ref<Text> guideText, sliderValueText;
    Ref<Node> sliderImg, videoIcon;
};

}  // namespace tricklet
