#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tricklet::Drive {

/// One thing to judge. It fails by throwing.
struct Trial {
    std::string what;
    std::function<void()> run;
};

/// Prints "ok WHAT" or "FAIL WHAT: why" for each in order, then the totals, and answers whether all passed.
/// With several jobs the trials run in forked workers, and one that crashes fails alone.
bool RunTrials(const std::vector<Trial>& trials, int jobs);

}  // namespace tricklet::Drive
