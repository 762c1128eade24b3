/*
 * Ties each member of a level order to the JSON field of its name.
 */
#include "app/text/LanSort.h"

#include "framework/storage/JsonFields.h"

namespace tricklet {

void LanSort::Bind(Kestrel::JsonFields& f) {
    f("norSort", norSort)("trails", trails)("themes", themes)("sale", sale);
}

}  // namespace tricklet
