/*
 * Stateless helpers over the engine and the SDK: lookups with a fallback, version comparison,
 * layout on demand and the search for a button under a point. The layout helpers rebuild a node
 * before anything reads its size, and the button search backs the `UiHitted` template.
 */
#include "app/util/Utils.h"

#include "app/audio/AudioManager.h"
#include "app/util/Parse.h"
#include "engine/Device.h"
#include "engine/assets/Download.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "sdk/i18n/I18n.h"

namespace tricklet::Utils {

LevelType ToLevelType(std::string_view name) {
    const auto modes = AllModes();
    const auto found = std::ranges::find(modes, name, &ModeInfo::name);
    return found != modes.end() ? found->type : LevelType::normal;
}

HostSDK::Locale GetSystemRegion() {
    const auto locales = HostSDK::I18n::SystemLocales();
    return locales.empty() ? HostSDK::Locale::Parse("en") : locales.front();
}

void Vibrate() {
    if (AudioManager::CanShock()) Device::I().Vibrate();
}

int CompareVersion(std::string_view v1, std::string_view v2) {
    // Without both versions there is nothing to compare, and callers see them as equal.
    if (v1.empty() || v2.empty()) return 0;
    const auto first = Split(v1, '.'), second = Split(v2, '.');
    const auto partOf = [](const auto& parts, std::size_t i) {
        // A part that is absent or not a number counts as 0, so "1.2" equals "1.2.0".
        return i < parts.size() ? ParseInt(parts[i]).value_or(0) : 0;
    };
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        const int a = partOf(first, i), b = partOf(second, i);
        // The first difference decides, and parts compare as numbers: "1.10" is above "1.9", which
        // a text comparison would get wrong.
        if (a != b) return a > b ? 1 : -1;
    }
    return 0;
}

void ArabicFixLines(Ref<Text> label, const std::string& value, bool forceRebuild, bool /*asAR*/) {
    if (!forceRebuild) return;
    label->SetText(value);
    Layouts::Rebuild(label);
}

void ForceRebuildLayoutImmediate(Ref<Node> node) { Layouts::Rebuild(node); }

Vec2 GetPreferredSize(Ref<Node> node) {
    // Needed first, because the preferred sizes are read from the layout as it stands.
    Layouts::Rebuild(node);
    return {HandleSelfFittingAlongAxis(0, node), HandleSelfFittingAlongAxis(1, node)};
}

// Does not rebuild. After a change to the node, go through `GetPreferredSize` or rebuild it
// beforehand.
float HandleSelfFittingAlongAxis(int axis, Ref<Node> node) {
    return axis == 0 ? Layouts::PreferredWidth(*node) : Layouts::PreferredHeight(*node);
}

void GetAdImageWithUrl(std::string url, Callback<Sprite> actionT) {
    DownloadSprite(std::move(url), std::move(actionT));
}

Ref<Node> ButtonAt(std::optional<Vec2> screenPoint) {
    for (const Ref<Node> node : Raycast(screenPoint.value_or(Input::I().Pointer()))) {
        // Nodes without a button are passed over, so a plain picture in front does not hide the
        // button behind it.
        if (node->Get<Button>()) return node;
    }
    return {};
}

}  // namespace tricklet::Utils
