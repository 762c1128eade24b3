/*
 * Allows five loads at once on a device that passes all three tests, and otherwise one; a screen
 * exactly 960 wide fails.
 */
#include "framework/loading/Performance.h"

#include "engine/Device.h"
#include "engine/Scene.h"
#include "framework/loading/AddressablesUtils.h"

namespace tricklet::Kestrel {

void Performance::SetQuality() {
    const Device& device = Device::I();
    const bool fast =
        Scene::I().ScreenSize().x > 960 && device.ProcessorCount() >= 4 && device.ProcessorMegahertz() > 1750;
    AddressablesUtils::SetLoadTaskCount(fast ? 5 : 1);
}

}  // namespace tricklet::Kestrel
