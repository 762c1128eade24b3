#pragma once

#include <string>
#include <vector>

namespace tricklet {

namespace Kestrel {
class JsonFields;
}

/// What is on offer in one language.
struct LanSort {
    /// The normal levels' names in play order.
    std::vector<std::string> norSort;
    /// The trial entries and the themes that are allowed.
    std::vector<std::string> trails, themes;
    /// Whether the shop may show its sale.
    bool sale = false;

    void Bind(Kestrel::JsonFields& f);
};

}  // namespace tricklet
