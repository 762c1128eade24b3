/*
 * Only binds its two texts; it has no behaviour of its own.
 */
#include "level/pieces/NumInputSingle.h"

#include "engine/draw/Text.h"

namespace tricklet {

TRICKLET_COMPONENT(NumInputSingle);

void NumInputSingle::Bind(Fields& f) { f("resultText", resultText)("btnText", btnText); }

}  // namespace tricklet
