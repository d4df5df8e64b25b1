#pragma once

#include "Engine/Engine.h"

#include <functional>

// The game lives in the global namespace, and speaks of the engine, the service layer and its own core services without
// prefixes.
namespace Vexo {
namespace Data {}
namespace Events {}
namespace Music {}
namespace Sound {}
} // namespace Vexo
namespace TessalySDK {}

using namespace Engine;
using namespace TessalySDK;
using namespace Vexo::Data;
using namespace Vexo::Events;
using namespace Vexo::Music;
using namespace Vexo::Sound;

using Action = std::function<void()>;
