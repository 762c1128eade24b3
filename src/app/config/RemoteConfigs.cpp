/*
 * Pairs the members of the remote configurations with their JSON keys. The keys are a contract
 * with whoever writes the parameters, so renaming a member is harmless but changing its string is
 * not.
 */
#include "app/config/RemoteConfigs.h"

#include "framework/storage/JsonFields.h"

namespace tricklet {

void AdBubbleConfig::Bind(Kestrel::JsonFields& f) {
    f("isOpen", isOpen)("lvLimit", lvLimit)("limitSec", limitSec)("appearSec", appearSec);
}

void PckDetailModel::Bind(Kestrel::JsonFields& f) {
    f("nos", nos)("reward", reward)("isGift", isGift)("appearRate", appearRate)("doubleRate", doubleRate);
}

void PckPlusConfig::Bind(Kestrel::JsonFields& f) {
    f("isOpen", isOpen)("details", details)("limitSec", limitSec)("keysLimit", keysLimit);
}

void TipHighLightConfig::Bind(Kestrel::JsonFields& f) { f("level", level)("secs", secs); }

}  // namespace tricklet
