#pragma once

#include <cstdint>

namespace tricklet {

/// Game time. The wall clock is `Device::Now`.
namespace Time {

inline constexpr int kStepsPerSecond = 60;
/// Seconds from one step to the next, whatever the display does.
inline constexpr float kStep = 1.f / kStepsPerSecond;

/// Steps begun since the engine started.
std::int64_t Steps();
/// The same in seconds.
double Elapsed();

}  // namespace Time

}  // namespace tricklet
