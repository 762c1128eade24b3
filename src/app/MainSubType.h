#pragma once

namespace tricklet {

/// The tabs of the home screen, "MainPanel". `extension` is the detective mode.
enum class MainSubType { none, listNormal, theme, extension, spotwise };

}  // namespace tricklet
