/*
 * Binds one image in addition to the shared card's fields.
 */
#include "app/services/promotion/TableAdOption.h"

namespace tricklet {

TRICKLET_COMPONENT(TableAdOption);

void TableAdOption::Bind(Fields& f) {
    AdOptionBase::Bind(f);
    f("rawImage", rawImage);
}

}  // namespace tricklet
