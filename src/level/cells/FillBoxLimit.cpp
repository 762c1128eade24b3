/*
 * Fills in one clue of the puzzle: its picture, its numbers as text, and a mark that starts
 * hidden.
 */
#include "level/cells/FillBoxLimit.h"

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace tricklet {

TRICKLET_COMPONENT(FillBoxLimit);

void FillBoxLimit::Bind(Fields& f) { f("isHor", isHor)("markObj", markObj)("thisText", thisText); }

void FillBoxLimit::Init(const Sprite& spr, std::vector<int> nums) {
    Get<Image>()->SetSprite(spr);
    values = std::move(nums);
    // The runs 3 and 1 stand side by side for a row, and one under the other for a column.
    thisText->SetText(fmt::format("{}", fmt::join(values, isHor ? "  " : "\n")));
    UpdateMark(false);
}

}  // namespace tricklet
