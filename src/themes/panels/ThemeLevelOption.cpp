/*
 * Cuts the level list's cell down to a number: the base class gets empty values for the rest, and
 * its callback's two arguments are dropped before `chosen` is called.
 */
#include "themes/panels/ThemeLevelOption.h"

namespace tricklet {

TRICKLET_COMPONENT(ThemeLevelOption);

void ThemeLevelOption::Init(int number, LevelState state, Callback<> chosen) {
    GetNode().SetName(std::to_string(number));
    LevelOption::Init({}, {}, number, state,
                      {this, [chosen = std::move(chosen)](const std::string&, int) { chosen(); }}, false,
                      false);
}

}  // namespace tricklet
