#pragma once

#include <string>
#include <string_view>

#include <pango/pango.h>

#include "platform/draw/Owned.h"

namespace tricklet {

/// The game's typeface and the few system fonts behind it. The desktop's other fonts and its font settings
/// play no part, so a text measures the same on every machine and at every window size.
class Fonts {
public:
    /// Throws when the content lacks the typeface.
    Fonts();

    /// An unhinted context with the fonts for that language, at `size` pixels.
    Owned<PangoContext, g_object_unref> NewContext(const std::string& language, double size) const;

private:
    Owned<PangoFontMap, g_object_unref> map_;
};

}  // namespace tricklet
