#pragma once

namespace tricklet::Kestrel::Performance {

/// Fits the number of loads that run at once to the device. Drawing has one quality on all of them.
void SetQuality();

}  // namespace tricklet::Kestrel::Performance
