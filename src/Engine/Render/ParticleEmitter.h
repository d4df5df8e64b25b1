#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

#include <vector>

namespace Engine {

// What an emitter throws out. Lengths are world units, also under a canvas.
struct ParticleStyle {
    Sprite sprite;
    // How many at each Play, and how many a second from then until Stop.
    int burst = 0;
    float rate = 0;
    // They start within a box of this size around the object.
    Vec2 area{};
    Range lifetime{1, 1};
    Range speed{1, 1};
    Range direction{0, 360};
    Vec2 gravity{};
    float drag = 0;
    Range rotation{0, 0};
    Range spin{0, 0};
    // The sprite's scale at birth, and the factor by which that has changed at death.
    Range scale{1, 1};
    float growth = 1;
    // The shares of a life spent fading in and fading out.
    float fadeIn = 0.1f;
    float fadeOut = 0.4f;
};

// Small sprites that fly free in the world, in game time. They never draw on the run's random numbers.
// An emitter with nothing in the air costs nothing; deactivating it clears the air.
class ParticleEmitter : public WorldRenderer {
public:
    ParticleStyle style;
    bool playOnEnable = false;

    explicit ParticleEmitter(ParticleStyle style = {}, int order = 0);

    void Play();
    // Those in the air live out their time.
    void Stop();
    int Count() const;

    Rect WorldBounds() const override { return _bounds; }

    // The runtime calls this once a frame.
    static void AdvanceAll(float seconds);

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;
        float spin = 0;
        float scale = 1;
        float lifetime = 1;
        // From 0 at birth to 1 at death.
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter) const override;

    void Emit(int count);
    void Advance(float seconds);
    float ScaleOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    Rect _bounds;
    float _owed = 0;
    bool _playing = false;
};

} // namespace Engine
