#pragma once

#include <string>

#include "drive/script/Places.h"
#include "drive/script/Words.h"

namespace tricklet::Drive {

class Session;

struct Finding {
    bool holds = false;
    /// What was found, for the message when it is not what was wanted.
    std::string found;
    /// The condition says what is not so. Waiting could only make it come true by luck.
    bool negative = false;
};

/// Reads a condition such as `$count >= 3` or `panel WinPanel`, and judges it as things stand.
Finding Judge(Words& words, Session& session, Units units);

}  // namespace tricklet::Drive
