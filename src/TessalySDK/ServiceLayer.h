#pragma once

namespace Engine {
class ContentValue;
class Object;
} // namespace Engine

namespace TessalySDK {

class MediationManager;
struct Providers;

// Installs the providers and builds the layer's managers under `parent`, which is itself still being built.
// Nothing starts yet. Returns the ad facade. Throws ContentError.
MediationManager& BuildServiceLayer(Engine::Object& parent, const Providers& providers,
                                    const Engine::ContentValue& settings);

} // namespace TessalySDK
