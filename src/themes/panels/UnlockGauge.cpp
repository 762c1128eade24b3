#include "themes/panels/UnlockGauge.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "engine/draw/Text.h"
#include "sdk/i18n/HostSDKTextUtils.h"
#include "themes/ThemeConfig.h"

namespace tricklet {
namespace {

/// What a <quad> is in the plain text.
constexpr std::string_view kBlank = "\uFFFC";

std::string LimitText(const ThemeConfig& theme, float iconSize) {
    // The left-to-right mark keeps the icon and its count together in Arabic.
    const std::string limit =
        theme.OpensByVideos() ? fmt::format("\u200E<quad size={:.0f} />\u2060x{}", iconSize, theme.limitValue)
                              : fmt::format("No.{}", theme.limitValue);
    return fmt::format("<color=#FFA700>{}<color=#323232>", limit);
}

}  // namespace

TRICKLET_COMPONENT(UnlockGauge);

void UnlockGauge::Bind(Fields& f) {
    f("guideText", guideText)("videoIcon", videoIcon)("sliderValueText", sliderValueText)("sliderImg",
                                                                                          sliderImg);
}

void UnlockGauge::ShowCondition(const ThemeConfig* theme, std::string format) {
    if (!theme) return SetActive(false);
    std::erase(format, '|');
    Show(theme, "<color=#323232>" + HostSDK::HostSDKTextUtils::Format(
                                        format, std::array{LimitText(*theme, guideText->FontSize())}));
}

void UnlockGauge::Show(const ThemeConfig* theme, std::string words) {
    SetActive(theme && theme->limitValue > 0);
    if (!IsActiveSelf()) return;
    guideText->SetText(std::move(words));
    PlaceVideoIcon();

    // A player far past the mark is shown as having reached it, as the full bar says too.
    const int count = std::min(theme->Progress(), theme->limitValue);
    sliderValueText->SetText(fmt::format("{}/{}", count, theme->limitValue));
    // Never narrower than it is high, or it would stick out of the track's round end.
    const Vec2 track = sliderImg->Parent()->Size();
    const float share = static_cast<float>(count) / static_cast<float>(theme->limitValue);
    sliderImg->SetAnchors({0, 0}, {std::clamp(share, track.y / track.x, 1.f), 1});
    sliderImg->SetActive(count > 0);
}

void UnlockGauge::PlaceVideoIcon() {
    const std::string text = guideText->PlainText();
    const std::size_t blank = text.find(kBlank);
    videoIcon->SetActive(blank != std::string::npos);
    if (blank == std::string::npos) return;
    const Rect room = guideText->CharacterBounds(CountCharacters(text.substr(0, blank)));
    videoIcon->SetLocalPosition(room.Centre());
    videoIcon->SetSize({room.Size().x, room.Size().x});
}

}  // namespace tricklet
