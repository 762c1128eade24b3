#pragma once

#include <string>

#include "engine/Callback.h"

namespace tricklet {

enum class TipType { Message, UpdateKey };

/// What "TipsPanel" is shown with, unless it is a plain `std::string`.
struct TipMessage {
    TipType tipType = TipType::Message;
    std::string message;
    /// Which picture an `UpdateKey` badge shows; 0 is the tip's.
    int subType = 0;
    /// Runs when a text has faded, when a gained tip has landed in the counter, or else at once.
    Callback<> callBack;
};

}  // namespace tricklet
