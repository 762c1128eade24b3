#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tricklet {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A decimal 32-bit integer, which may have blanks around it; none for anything else.
std::optional<int> ParseInt(std::string_view text);

}  // namespace tricklet
