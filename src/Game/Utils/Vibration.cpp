/*
 * Forwards requests to the device's vibrator if there is one; the Vibrate overloads also need the
 * player's switch to be on.
 */
#include "Game/Utils/Vibration.h"

#include "Game/Utils/Prelude.h"

namespace Vibration {
namespace {

PerRun<bool> s_isSwitchedOff;

Vibrator* Service() {
    return App::GetDevice().vibrator;
}

// Covers the null check for the Vibrate overloads, which use the service's pointer directly.
bool MayVibrate() {
    return IsEnabled() && Service() != nullptr;
}

} // namespace

bool IsEnabled() {
    return !*s_isSwitchedOff;
}

// Switching off stops no vibration that is already running; Cancel does that.
void SetEnabled(bool enabled) {
    *s_isSwitchedOff = !enabled;
}

void Vibrate() {
    if (MayVibrate())
        Service()->Vibrate();
}

void Vibrate(std::int64_t milliseconds) {
    if (MayVibrate())
        Service()->Vibrate(milliseconds);
}

void Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    if (MayVibrate())
        Service()->Vibrate(pattern, repeat);
}

bool HasVibrator() {
    return Service() != nullptr && Service()->HasVibrator();
}

void Cancel() {
    if (Service())
        Service()->Cancel();
}

} // namespace Vibration
