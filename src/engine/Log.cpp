/*
 * Prints a log message and a line break to standard error.
 */
#include "engine/Log.h"

namespace tricklet {

void Log::Write(Severity, std::string_view message) { fmt::print(stderr, "{}\n", message); }

}  // namespace tricklet
