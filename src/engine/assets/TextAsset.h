#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Content.h"

namespace tricklet {

/// A file's text, for loads that complete in a later step: `Catalog::I().LoadAsset<TextAsset>(...)`.
struct TextAsset {
    std::string address, text;

    explicit operator bool() const { return !address.empty(); }
    /// Throws when the file can't be read.
    static TextAsset Load(std::string_view address) { return {std::string(address), Content::Read(address)}; }
};

}  // namespace tricklet
