#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Shared.h"
#include "engine/draw/TextLayout.h"

namespace tricklet {

/// A laid-out text, with the number under which its painted forms are cached.
struct TypesetText {
    std::shared_ptr<const TextBlock> block;
    std::uint64_t id = 0;
};

/// Lays texts out, and remembers the recent ones. On a machine without fonts it estimates.
class Typesetter {
public:
    static Typesetter& I() { return Shared<Typesetter>(); }

    /// Fills in the request's language.
    TypesetText Set(TextRequest request);
    /// At the largest size from `minSize` up to the request's that fits `box`, or else at `minSize`.
    TypesetText Fit(TextRequest request, Vec2 box, float minSize);
    static bool Fits(const TextBlock& block, Vec2 box);

    const std::string& Language() const { return language_; }
    void SetLanguage(std::string language) { language_ = std::move(language); }

private:
    std::string language_ = "en";
    std::map<TextRequest, TypesetText> recent_, older_;
    std::uint64_t lastId_ = 0;
};

}  // namespace tricklet
