#pragma once

#include <cstdint>
#include <span>

// The device's vibrator, behind the player's switch. Without a vibrator nothing happens.
namespace Vibration {

bool IsEnabled();
void SetEnabled(bool enabled);

void Vibrate();
void Vibrate(std::int64_t milliseconds);
// Alternating off and on times in milliseconds, repeated from the index `repeat` unless that is -1.
void Vibrate(std::span<const std::int64_t> pattern, int repeat);

// These two ignore the switch.
bool HasVibrator();
void Cancel();

} // namespace Vibration
