#pragma once

#include "Engine/Device.h"

namespace Platform {

// The machine's clock, in its time zone.
class SystemClock final : public Engine::WallClock {
public:
    Engine::LocalTime Now() override;
};

} // namespace Platform
