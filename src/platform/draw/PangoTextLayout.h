#pragma once

#include "engine/draw/TextLayout.h"

namespace tricklet {

class Fonts;

/// Shaping, line breaks and font fallback by Pango. The fonts are opened for the first text.
class PangoTextLayout final : public TextLayout {
public:
    PangoTextLayout();
    ~PangoTextLayout() override;

    std::unique_ptr<TextBlock> LayOut(const RichText& content, const TextRequest& request) override;

private:
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace tricklet
