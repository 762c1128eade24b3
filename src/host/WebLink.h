#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tricklet::Host {

/// Whether a link is one that may be opened. Links come from remote texts, and any other scheme could start a
/// local program.
inline bool IsWebLink(std::string_view link) {
    const auto startsWith = [link](std::string_view scheme) {
        return link.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), link.begin(),
                          [](char wanted, unsigned char given) { return wanted == std::tolower(given); });
    };
    return (startsWith("http://") || startsWith("https://")) &&
           std::ranges::none_of(link, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

}  // namespace tricklet::Host
