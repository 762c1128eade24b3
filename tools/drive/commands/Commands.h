#pragma once

#include <string>
#include <vector>

#include "drive/session/Session.h"
#include "drive/sets/LevelSet.h"
#include "platform/draw/Graphics.h"

namespace tricklet::Drive {

/// What every command is given.
struct Context {
    SessionSetup setup;
    /// Processes that a judging command may use.
    int jobs = 1;
    /// "SET" and "SET/NAME" patterns; none stands for all.
    std::vector<std::string> patterns;
    /// Not to be used before the workers are forked: its threads would not come along.
    Graphics graphics;

    /// The levels that `patterns` names. No session may be open.
    std::vector<Level> Levels() const;
    SessionSetup WithSeed(std::uint32_t seed) const;
};

struct SheetOptions {
    std::filesystem::path file, hintsFile;
    bool openingOnly = false;
    /// Levels in a row, and pixels to one of the screen's. Left out, they fill the usual width.
    std::optional<int> columns;
    std::optional<float> scale;
};

struct MonkeyOptions {
    float seconds = 10;
    bool wholeApp = false;
};

// Each answers whether all went well.

bool ListLevels(Context& context);
bool RunScripts(Context& context, const std::vector<std::string>& files);
bool SolveLevels(Context& context, int seeds);
bool MakeSheet(Context& context, const SheetOptions& options);
bool RunMonkey(Context& context, const MonkeyOptions& options);
bool CheckContent(Context& context);
bool RunBench(Context& context, int tours);

}  // namespace tricklet::Drive
