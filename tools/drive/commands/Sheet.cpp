/*
 * Draws a contact sheet of the chosen levels as one PNG. MakeSheet settles the columns and the
 * scale, and Photograph then plays each level in its own session and keeps its screens in a Cell.
 * Unless only openings are wanted, AddTickScreen adds a second picture while the solution plays.
 * When the sessions are done, Compose draws the labels and pastes everything into a grid. A failed
 * level still gets its cell, but makes the result false.
 */
#include <fstream>

#include "drive/commands/Commands.h"
#include "drive/script/Player.h"
#include "engine/Scene.h"
#include "engine/assets/Content.h"
#include "engine/draw/Capture.h"
#include "engine/draw/Text.h"
#include "framework/panels/UIPanelBase.h"

namespace tricklet::Drive {
namespace {

// All but kScreensInRow are in pixels of the finished sheet. kPairGap parts the two screens of one
// level, and kGap parts neighbouring levels.
constexpr int kSheetWidth = 1900, kScreensInRow = 6, kGap = 14, kPairGap = 3, kLabelHeight = 36;
constexpr float kLargestScale = 0.5f;
/// From a tick's first step until it has grown and the level has reacted.
constexpr float kTickSeconds = 0.9f;
constexpr Color kPaper = Color::Hex(0xFFF8EC), kFailed = Color::Hex(0xD62839);

struct Cell {
    std::string label;
    bool failed = false;
    std::vector<Bitmap> screens;
};

/// The play screen without the win screen that may have come up over it.
Bitmap CaptureLevel(float scale) {
    const Ref<Component> level = CurrentSet() ? CurrentSet()->CurrentComponent() : nullptr;
    const auto panel = level ? level->GetNode().GetInParents<Kestrel::UIPanelBase>() : nullptr;
    if (!panel) return Capture::Screen(scale);
    return Capture::Tree(panel->GetNode(), {{}, Scene::I().ScreenSize()}, scale, kPaper);
}

// Solves the level with a hook that runs after the session's steps and takes the second picture
// once it is due.
void AddTickScreen(Session& session, Cell& cell, float scale) {
    int sinceTick = 0;
    session.afterStep = [&] {
        // Adds one for a step at which the marks hold a tick, however many ticks there are.
        sinceTick += std::ranges::count(session.marks, MarkKind::Tick) > 0;
        const bool due = sinceTick >= Session::StepsIn(kTickSeconds) || IsCurrentLevelWon();
        // The opening picture is already in the cell, so a size of 1 means that the second one is
        // still to come. This keeps later steps from adding more.
        if (due && cell.screens.size() == 1) cell.screens.push_back(CaptureLevel(scale));
    };
    Player::SolveAndWin(session);
}

void WriteHints(const Level& level, std::ostream& out) {
    const LevelInfo texts = level.set->TextsOf(level.name);
    out << level.Title() << "\n  question: " << texts.question << '\n';
    for (const std::string& hint : texts.guides) out << "  hint: " << hint << '\n';
    out << "  closing line: " << texts.winGuide << "\n\n";
}

// Never lets a level's failure stop the sheet: the error is printed and the cell is marked as
// failed.
Cell Photograph(Context& context, const Level& level, bool openingOnly, float scale, std::ostream& hints) {
    Cell cell{level.Title()};
    Session session(context.graphics, context.setup);
    try {
        level.Open(session);
        WriteHints(level, hints);
        cell.screens.push_back(Capture::Screen(scale));
        if (!openingOnly && level.CanBeWon()) AddTickScreen(session, cell, scale);
        session.ThrowLoggedErrors();
    } catch (const std::exception& error) {
        fmt::print("FAIL {}: {}\n", level.Title(), error.what());
        cell.failed = true;
        // Where it got stuck is the most useful picture.
        if (session.IsLaunched() && cell.screens.size() < (openingOnly ? 1 : 2)) {
            cell.screens.push_back(Capture::Screen(scale));
        }
    }
    return cell;
}

Bitmap DrawLabel(const Cell& cell, int width) {
    const Rect area{{}, {static_cast<float>(width), kLabelHeight}};
    const Ref<Node> node = Scene::I().Backstage().CreateChild("label");
    node->SetSize(area.Size());
    node->SetPosition(area.Centre());
    const Ref<Text> text = node->Add<Text>();
    text->SetText(cell.label + (cell.failed ? " fails" : ""));
    text->SetFontSize(24);
    text->SetMinFontSize(10);
    text->SetWrap(false);
    text->SetColor(kPaper);
    return Capture::Tree(*node, area, 1, cell.failed ? kFailed : Text::kInk);
}

// Copies row by row and cuts off what would run over the right or bottom edge of the sheet.
void Paste(const Bitmap& picture, Bitmap& sheet, int left, int top) {
    const int width = std::min(picture.width, sheet.width - left);
    for (int y = 0; y < std::min(picture.height, sheet.height - top); ++y) {
        std::copy_n(picture.pixels.begin() + std::ptrdiff_t{y} * picture.width, width,
                    &sheet.At(left, top + y));
    }
}

// Sizes are rounded up so that a fractional screen still fits. With two screens 309 wide, a
// screen's pitch is 312, a cell is 621 wide and its pitch is 635, so three columns take 1891
// pixels.
Bitmap Compose(const std::vector<Cell>& cells, int columns, int screensInCell, Vec2 screenSize) {
    const int screenPitch = static_cast<int>(std::ceil(screenSize.x)) + kPairGap;
    const int cellWidth = screensInCell * screenPitch - kPairGap;
    const int pitchX = cellWidth + kGap, pitchY = kLabelHeight + static_cast<int>(std::ceil(screenSize.y));
    const int count = static_cast<int>(cells.size());
    // The division rounds up to whole rows: 7 cells in 3 columns give (7 + 2) / 3 = 3.
    Bitmap sheet(columns * pitchX - kGap, (count + columns - 1) / columns * pitchY);
    std::ranges::fill(sheet.pixels, ToPixel(Text::kInk));
    for (int i = 0; i < count; ++i) {
        int left = i % columns * pitchX;
        const int top = i / columns * pitchY;
        Paste(DrawLabel(cells[i], cellWidth), sheet, left, top);
        for (const Bitmap& screen : cells[i].screens) {
            // The exchange pastes at the old position and moves on to the next. A cell with fewer
            // screens shows the background there.
            Paste(screen, sheet, std::exchange(left, left + screenPitch), top + kLabelHeight);
        }
    }
    return sheet;
}

}  // namespace

bool MakeSheet(Context& context, const SheetOptions& options) {
    const std::vector<Level> levels = context.Levels();
    if (levels.empty()) throw Error("there are no levels to draw");
    const Vec2 screen = Phone().screenSize;
    const int screensInCell = options.openingOnly ? 1 : 2;
    // Six screens fit in a row, so the default is 6 columns for openings and 3 for pairs, but
    // never more columns than levels.
    const int columns = std::min<int>(options.columns.value_or(kScreensInRow / screensInCell), levels.size());
    const int fittingWidth = (kSheetWidth / columns - kGap) / screensInCell;
    // The lower bound also catches a fitting width below zero: 200 columns of openings would give
    // 9 - 14 = -5. A scale from the options is not clamped here.
    const float scale = options.scale.value_or(std::clamp(fittingWidth / screen.x, 0.05f, kLargestScale));

    // With no hints file the stream stays closed, and what WriteHints sends to it is dropped.
    std::ofstream hints;
    if (!options.hintsFile.empty()) {
        hints.open(options.hintsFile);
        if (!hints) throw Error("{} can't be written", options.hintsFile.string());
    }
    std::vector<Cell> cells;
    cells.reserve(levels.size());
    for (const Level& level : levels)
        cells.push_back(Photograph(context, level, options.openingOnly, scale, hints));

    // The sessions are gone by now, and DrawLabel needs a scene to build its text in.
    const Engine engine(context.graphics.Equip({.contentRoots = Content::DefaultRoots()}));
    Capture::SavePng(Compose(cells, columns, screensInCell, screen * scale), options.file);
    return std::ranges::none_of(cells, &Cell::failed);
}

}  // namespace tricklet::Drive
