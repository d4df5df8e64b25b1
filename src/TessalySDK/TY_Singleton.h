#pragma once

#include "Engine/PerRun.h"
#include "Engine/Scene/Scene.h"

namespace TessalySDK {

// The base of a manager of which a run has one. It is found in the scene, or made, when it is first asked for.
template <class T> class TY_Singleton : public Engine::Component {
public:
    // Empty for the rest of the run once a T has been destroyed.
    static Engine::Ref<T> Instance() {
        if (*s_isQuit)
            return {};
        if (!s_instance)
            s_instance = Engine::Scene::Find<T>();
        if (!s_instance)
            Engine::Scene::Root().Build("", [](Engine::Object& host) {
                s_instance = host.Add<T>();
                host.SetName(s_instance->TypeName());
            });
        return s_instance;
    }

    static bool Exists() { return static_cast<bool>(s_instance); }
    static void Reset() { s_instance = {}; }

protected:
    void OnDestroy() override { *s_isQuit = true; }

private:
    static inline Engine::Ref<T> s_instance;
    static inline Engine::PerRun<bool> s_isQuit;
};

} // namespace TessalySDK
