/*
 * Ties the JSON names to the fields; a trial's index is not read, since LevelLists assigns it.
 */
#include "level/order/TrialData.h"

#include "framework/storage/JsonFields.h"

namespace tricklet {

void TrialInfo::Bind(Kestrel::JsonFields& f) { f("name", name)("package", package)("level", level); }

void TrialData::Bind(Kestrel::JsonFields& f) { f("isOpen", isOpen)("data", data); }

}  // namespace tricklet
