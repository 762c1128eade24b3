#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <pango/pango.h>

#include "platform/draw/Owned.h"

namespace tricklet {

/// The game's typeface and the few system fonts behind it. The desktop's other fonts and its font settings
/// play no part, so a text measures the same on every machine and at every window size.
class Fonts {
public:
    /// The game's typeface, in the content.
    static constexpr std::string_view kTypeface = "Fonts/Nunito-ExtraBold.ttf";

    /// From the typeface's file, where one was found. Throws, naming the file, when it is missing or broken.
    /// Any thread may make them, for one thread to use.
    explicit Fonts(const std::optional<std::filesystem::path>& typeface);

    /// An unhinted context with the fonts for that language, at `size` pixels.
    Owned<PangoContext, g_object_unref> NewContext(const std::string& language, double size) const;

private:
    Owned<PangoFontMap, g_object_unref> map_;
};

}  // namespace tricklet
