#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Button.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A sample of another game that ends in an offer: once it is solved, a button offers the whole game, and
/// 3 s later a next button leads on to the win screen. The level stays on screen meanwhile.
///
/// Fields: "downBtn" and "nextBtn" with their labels "downText" and "nextText", and "lineImg", the rule
/// under the next button's label.
class TrialPuzzle : public Puzzle {
protected:
    static constexpr float kNextAfter = 3;

    void Bind(Fields& f) override;
    /// Sets the labels in the player's language and wires the buttons; `trialKey` names the game offered.
    void StartOffer(std::string_view trialKey);
    /// Both buttons hidden, as at the start of a try.
    void HideOffer();
    /// In place of the win screen: the level is done, and shows its offer.
    void Win(std::optional<Vec2> para = {}) override;

private:
    Ref<Button> downBtn, nextBtn;
    Ref<Text> nextText, downText;
    Ref<Node> lineImg;
};

}  // namespace tricklet
