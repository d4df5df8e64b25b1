#pragma once

#include "Game/Utils/Prelude.h"

// Lets the sea swallow a picture: it splashes on its way through the surface, and fades into the water below.
class Submersion : public Component {
public:
    // The emitter lies on the water line.
    Submersion(SpriteRenderer& body, ParticleEmitter& splash) : _body(body), _splash(splash) {}

private:
    void OnFirstFrame() override { _isUnderWater = Depth() > 0; }
    void OnLateFrame() override;

    float Depth() const { return _splash->Host().Position().y - Host().Position().y; }

    Ref<SpriteRenderer> _body;
    Ref<ParticleEmitter> _splash;
    bool _isUnderWater = false;
};
