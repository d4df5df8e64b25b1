/*
 * Holds the run's one set of services, which InstallProviders must fill before GetProviders is
 * called.
 */
#include "TessalySDK/Providers/Providers.h"

#include "Engine/PerRun.h"

#include <optional>
#include <stdexcept>

namespace TessalySDK {
namespace {
Engine::PerRun<std::optional<Providers>> s_providers;
}

void InstallProviders(const Providers& providers) {
    // Providers has reference members and cannot be assigned, so a second call destroys the old
    // set and builds anew.
    s_providers->emplace(providers);
}

bool HasProviders() {
    return s_providers->has_value();
}

const Providers& GetProviders() {
    const std::optional<Providers>& providers = *s_providers;
    if (!providers)
        throw std::logic_error("No service providers are installed");
    return *providers;
}

} // namespace TessalySDK
