#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// No trick but a sharp eye: the target hides in plain sight.
class SW_Level_1 : public SWLevelBase {};
TRICKLET_COMPONENT(SW_Level_1);

}  // namespace tricklet::Spotwise
