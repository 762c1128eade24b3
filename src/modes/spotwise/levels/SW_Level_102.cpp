#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// No trick but a sharp eye: the target hides in plain sight.
class SW_Level_102 : public SWLevelBase {};
TRICKLET_COMPONENT(SW_Level_102);

}  // namespace tricklet::Spotwise
