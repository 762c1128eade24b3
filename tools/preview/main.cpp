// Draws templates into a PNG file, to look at them without running the game.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/draw/Capture.h"
#include "engine/draw/Text.h"
#include "platform/draw/Graphics.h"

namespace tricklet {
namespace {

constexpr Color kPaper = Color::Hex(0xFFF8EC);
constexpr int kGap = 8;

struct Options {
    std::vector<std::string> addresses;
    std::string output, language = "en";
    float scale = 0.5f, seconds = 0;
    int columns = 4;
    std::vector<std::filesystem::path> roots;
};

/// Counts the errors that do not stop the drawing.
struct ErrorCounter : Object {
    // Raised by the log handler in Preview; anything above zero turns the exit code into 1.
    int count = 0;
};

// Draws one template under the scene's canvas and destroys it before returning, so that it does
// not appear in the next picture.
Bitmap Draw(const std::string& address, const Options& options) {
    const Ref<Node> root = Template::Load(address).Instantiate(&Scene::I().Canvas());
    root->SetActive(true);
    // The comparison includes the end, so a wait of 0 still runs one step before drawing.
    for (int step = 0; step <= options.seconds * Time::kStepsPerSecond; ++step) Engine::I().Step();
    // Overflowing text is reported on stderr but does not count as an error for the exit code.
    for (const Ref<Text>& text : root->GetAllBelow<Text>()) {
        if (text->IsRunning() && text->Overflows())
            fmt::print(stderr, "{}: the text leaves its box\n", text->GetNode().Path());
    }
    Bitmap bitmap = Capture::Tree(*root, {{}, Scene::I().ScreenSize()}, options.scale, kPaper);
    root->Destroy();
    return bitmap;
}

// Needs at least one cell and a positive column count, both ensured by the command line. The first
// cell sets the pitch, so all cells should have its size. Five cells of 100 by 50 in 4 columns,
// with a gap of 8, make a sheet 4 * 108 - 8 = 424 wide and 2 * 58 - 8 = 108 high.
Bitmap SideBySide(const std::vector<Bitmap>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    const int pitchX = cells.front().width + kGap, pitchY = cells.front().height + kGap;
    Bitmap sheet(std::min(columns, count) * pitchX - kGap, (count + columns - 1) / columns * pitchY - kGap);
    // The ink fill stays visible in the gaps and in the unused places of the last row.
    std::ranges::fill(sheet.pixels, ToPixel(Text::kInk));
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < cells[i].height; ++y) {
            // Copies one pixel row. In 4 columns, cell 4 lands in column 0 of row 1.
            std::copy_n(cells[i].pixels.begin() + std::ptrdiff_t{y} * cells[i].width, cells[i].width,
                        &sheet.At(i % columns * pitchX, i / columns * pitchY + y));
        }
    }
    return sheet;
}

int Preview(const Options& options) {
    EngineSetup setup{.contentRoots = options.roots};
    // Default roots go after the given ones, which keeps the search order that --root promises.
    for (const auto& root : Content::DefaultRoots()) setup.contentRoots.push_back(root);
    Graphics graphics;
    Engine engine(graphics.Equip(setup));
    ErrorCounter errors;
    // Connected once the engine exists, so errors logged during its construction are not counted.
    engine.logged.Connect(
        &errors, [&](Severity severity, std::string_view) { errors.count += severity == Severity::Error; });
    Text::SetLanguage(options.language);

    std::vector<Bitmap> cells;
    cells.reserve(options.addresses.size());
    for (const std::string& address : options.addresses) cells.push_back(Draw(address, options));
    Capture::SavePng(SideBySide(cells, options.columns), options.output);
    // The picture is saved even when errors were logged.
    return errors.count > 0;
}

}  // namespace
}  // namespace tricklet

int main(int argc, char** argv) try {
    tricklet::Options options;
    CLI::App app("Draws templates side by side, each on a screen of paper.");
    app.add_option("ADDRESS", options.addresses, "Templates, such as UI/Popup")->required();
    app.add_option("-o,--output", options.output, "The PNG file to write")->required();
    app.add_option("--scale", options.scale, "Pixels to a canvas unit (0.5)")->check(CLI::Range(0.05, 2.0));
    app.add_option("--columns", options.columns, "Screens in a row (4)")->check(CLI::PositiveNumber);
    app.add_option("--wait", options.seconds, "Game seconds to run before drawing");
    app.add_option("--lang", options.language,
                   "A language tag, such as ja, for the forms of Chinese characters");
    // Each --root takes a single value; otherwise the addresses after it would be read as further
    // roots.
    app.add_option("--root", options.roots, "A further content folder, searched first")
        ->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);
    return tricklet::Preview(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
