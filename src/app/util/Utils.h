#pragma once

#include <string>
#include <string_view>

#include "app/LevelType.h"
#include "engine/Callback.h"
#include "engine/Node.h"
#include "sdk/i18n/Locale.h"

namespace tricklet {
class Sprite;
class Text;
}  // namespace tricklet

namespace tricklet::Utils {

inline LevelType ToLevelType(int number) { return static_cast<LevelType>(number); }
/// Normal for a name that is no mode's. Case matters.
LevelType ToLevelType(std::string_view name);
inline int Index(LevelType type) { return static_cast<int>(type); }

/// The device's first locale; English when it has none.
HostSDK::Locale GetSystemRegion();
/// Once, if the player has vibration on.
void Vibrate();

/// Either is negative, or they differ.
inline bool IsOpposite(int ori, int target) { return ori < 0 || target < 0 || ori != target; }
/// 1, -1 or 0 as the dotted version `v1` is above, below or equal to `v2`; 0 when either is empty.
int CompareVersion(std::string_view v1, std::string_view v2);

/// With `forceRebuild`, sets the text and lays it out at once. Labels break Arabic lines themselves.
void ArabicFixLines(Ref<Text> label, const std::string& value, bool forceRebuild, bool asAR = false);
void ForceRebuildLayoutImmediate(Ref<Node> node);
/// Lays the node out, then answers the size that it asks for.
Vec2 GetPreferredSize(Ref<Node> node);
/// One side of that: axis 0 is the width, 1 the height.
float HandleSelfFittingAlongAxis(int axis, Ref<Node> node);

/// Downloads a picture without blocking. After a failure, which is logged, `actionT` is not called.
void GetAdImageWithUrl(std::string url, Callback<Sprite> actionT);

/// The front-most node with a button at a screen point, or else under the pointer.
Ref<Node> ButtonAt(std::optional<Vec2> screenPoint = {});
/// That node's `T`.
template <class T>
Ref<T> UiHitted(std::optional<Vec2> screenPoint = {}) {
    const Ref<Node> node = ButtonAt(screenPoint);
    return node ? node->Get<T>() : Ref<T>();
}

}  // namespace tricklet::Utils
