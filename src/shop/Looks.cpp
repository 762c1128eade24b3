/*
 * Helpers for shop texts and button colours. PaintOffer picks a colour from the shared style and
 * leaves the painting to Paint.
 */
#include "shop/Looks.h"

#include "app/text/LanguageManager.h"
#include "engine/draw/Image.h"
#include "level/help/HelperManager.h"

namespace tricklet {

std::string GameTextWith(std::string_view key, std::string_view value) {
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text = GameText(key);
    // Only the first placeholder is filled; a text without one comes back unchanged.
    if (const auto at = text.find(kPlaceholder); at != std::string::npos)
        text.replace(at, kPlaceholder.size(), value);
    return text;
}

std::string RewardText(int tips) { return fmt::format("+ {}", tips); }

void Paint(Ref<Button> button, Color color) {
    constexpr float kShade = 0.7f;
    const Node& node = button->GetNode();
    node.Find("face")->Get<Image>()->SetColor(color);
    // The edge is the same colour at 70% brightness with its alpha kept: a channel of 1.0 becomes
    // 0.7.
    node.Find("edge")->Get<Image>()->SetColor(
        {color.r * kShade, color.g * kShade, color.b * kShade, color.a});
}

void PaintOffer(Ref<Button> button, bool open) {
    const HelperManager& style = HelperManager::I();
    Paint(button, open ? style.btnNormalCol() : style.freeBtnDisActCol());
}

}  // namespace tricklet
