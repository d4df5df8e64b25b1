#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

// Keeps the sea's decoration alive near the camera. It is cut into level strips, and a strip that is out of view is
// neither drawn nor moved.
class SeaScenery : public Component {
public:
    // A new object at that place in the world. What it shows must stay within `reach` above and below it.
    Object& Place(std::string name, Vec2 position, float reach);

    // These take an object made by Place, or a child of one.
    void AddSway(Object& object, float degrees);
    void AddEmitter(ParticleEmitter& emitter);

    // Like Place, for something far away, which slides by more slowly than the rest.
    Object& PlaceFar(std::string name, Vec2 position, float reach);

private:
    struct Swaying {
        Ref<Object> object;
        float restAngle;
        float degrees;
        float phase;
    };

    struct Distant {
        Ref<Object> object;
        Vec2 home;
    };

    struct Strip {
        Ref<Object> root;
        // The world heights between which it can be seen.
        Range extent;
        std::vector<Swaying> swaying;
        std::vector<Distant> distant;
        std::vector<Ref<ParticleEmitter>> emitters;
    };

    void OnLateFrame() override;

    Strip& StripOf(const Object& object);
    static void Show(const Strip& strip, bool show);

    std::vector<Strip> _strips;
};
