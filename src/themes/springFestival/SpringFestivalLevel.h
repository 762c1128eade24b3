#pragma once

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// What the levels of the spring festival share.
class SpringFestivalLevel : public Puzzle {
protected:
    /// How long a piece takes to glide home.
    static constexpr float kReturnSeconds = 0.3f;

    /// The player reads Chinese, and gets the pictures that have writing on them.
    static bool CNFlag();
    /// From a list of pairs, each a picture without writing and then its Chinese version.
    static const Sprite& ForLanguage(const std::vector<Sprite>& pairs, int pair = 0);
    /// Shows a line from the SDK's tables.
    static void Say(Ref<Text> label, const std::string& key);
};

}  // namespace tricklet
