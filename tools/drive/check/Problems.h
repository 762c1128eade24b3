#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"

namespace tricklet::Drive {

/// Gathers all that is wrong, so that one run shows more than the first fault.
class Problems {
public:
    void Add(std::string problem) {
        if (!std::ranges::count(problems_, problem)) problems_.push_back(std::move(problem));
    }
    /// What `work` throws is a problem of `subject`.
    template <class Work>
    void Try(std::string_view subject, Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            Add(subject.empty() ? error.what() : fmt::format("{}: {}", subject, error.what()));
        }
    }
    const std::vector<std::string>& All() const { return problems_; }
    void ThrowIfAny() const {
        if (!problems_.empty()) throw Error("{}", fmt::join(problems_, " | "));
    }

private:
    std::vector<std::string> problems_;
};

}  // namespace tricklet::Drive
