#pragma once

#include <filesystem>
#include <future>
#include <vector>

#include "engine/draw/TextLayout.h"

namespace tricklet {

class Fonts;

/// Shaping, line breaks and font fallback by Pango. The fonts are opened for the first text, unless
/// `Prepare` has begun opening them already.
class PangoTextLayout final : public TextLayout {
public:
    PangoTextLayout();
    ~PangoTextLayout() override;

    /// Opens the fonts on a thread of its own, from the first of these folders that has the typeface: they
    /// take a good part of the first frame, and are ready by then if opened while the window comes up.
    void Prepare(const std::vector<std::filesystem::path>& contentRoots);

    std::unique_ptr<TextBlock> LayOut(const RichText& content, const TextRequest& request) override;

private:
    std::future<std::unique_ptr<Fonts>> opening_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace tricklet
