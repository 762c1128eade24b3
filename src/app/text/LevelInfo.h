#pragma once

#include <string>
#include <vector>

namespace tricklet {

/// The texts under one key of the game's table: a level's, or a screen's label in `question`.
struct LevelInfo {
    /// The line of the table; 0 in the record of a missing key.
    int level = 0;
    std::string lanKey, question;
    /// All hint steps, joined by "@".
    std::string guide;
    /// The hint steps; empty when there is no hint.
    std::vector<std::string> guides;
    /// The closing line.
    std::string winGuide;
};

}  // namespace tricklet
