/*
 * Throws out particles, moves them and draws them in world space. Play emits the burst and joins
 * the roster, whose members AdvanceAll steps; an emitter leaves it once it has stopped and its air
 * is clear. Advance moves and retires particles, emits those due and then renews the bounds.
 */
#include "Engine/Render/ParticleEmitter.h"

#include "Engine/Render/Painter.h"
#include "Engine/Render/Roster.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Random.h"

namespace Engine {

namespace {

// Keeps the division by lifetime in Advance away from zero.
constexpr float SHORTEST_LIFE = 0.001f;

PerRun<RandomStream> s_random;

// The most that can be in the air at once.
std::size_t MostInTheAir(const ParticleStyle& style) {
    // A burst of 10 and a rate of 20 with lives up to 1.5 seconds give 10 + 30 + 2 = 42.
    return static_cast<std::size_t>(style.burst + std::lround(style.rate * style.lifetime.max) + 2);
}

// How visible a particle is that is `share` of its life from birth or from death.
float Fade(float share, float fadeShare) {
    // With a fadeShare of 0 the comparison fails for any share from 0 up, so nothing is divided by
    // zero.
    return share < fadeShare ? share / fadeShare : 1;
}

} // namespace

// The room is taken now, so that an emitter coming into view takes no memory.
ParticleEmitter::ParticleEmitter(ParticleStyle style, int order) : style(std::move(style)) {
    sorting.order = order;
    _particles.reserve(MostInTheAir(this->style));
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable)
        Play();
}

void ParticleEmitter::OnDisable() {
    _playing = false;
    _particles.clear();
    Roster<ParticleEmitter>::Leave(*this);
}

void ParticleEmitter::Play() {
    if (!IsLive())
        return;
    // The style is public and may have changed since construction, so the room is checked again.
    _particles.reserve(MostInTheAir(style));
    // A pure burst does not count as playing, so the emitter can leave the roster when its last
    // particle dies.
    _playing = style.rate > 0;
    Emit(style.burst);
    Roster<ParticleEmitter>::Join(*this);
}

void ParticleEmitter::Stop() {
    _playing = false;
}

int ParticleEmitter::Count() const {
    return static_cast<int>(_particles.size());
}

void ParticleEmitter::Emit(int count) {
    RandomStream& random = *s_random;
    for (int i = 0; i < count; ++i) {
        Particle& particle = _particles.emplace_back();
        // The object's position is read at birth only; a particle does not follow it afterwards.
        particle.position = random.In(Rect::Around(Host().Position(), style.area));
        particle.velocity = DirectionOf(random.In(style.direction));
        particle.velocity *= random.In(style.speed);
        particle.rotation = random.In(style.rotation);
        particle.spin = random.In(style.spin);
        particle.scale = random.In(style.scale);
        particle.lifetime = std::max(random.In(style.lifetime), SHORTEST_LIFE);
    }
}

void ParticleEmitter::AdvanceAll(float seconds) {
    const std::vector<ParticleEmitter*>& busy = Roster<ParticleEmitter>::Members();
    // Goes backwards because members may leave during the loop.
    for (std::size_t i = busy.size(); i-- > 0;) {
        ParticleEmitter& emitter = *busy[i];
        emitter.Advance(seconds);
        if (!emitter._playing && emitter._particles.empty())
            Roster<ParticleEmitter>::Leave(emitter);
    }
}

void ParticleEmitter::Advance(float seconds) {
    for (Particle& particle : _particles) {
        // Dividing, unlike subtracting a share, cannot turn the velocity round in a long step:
        // drag 2 over 0.5 seconds halves it.
        particle.velocity = (particle.velocity + style.gravity * seconds) / (1 + style.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds / particle.lifetime;
    }
    // Runs before the emission, so newborn particles are neither moved nor aged until the next
    // step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });

    if (_playing) {
        _owed += style.rate * seconds;
        // The fraction is carried over: rate 10 at steps of 0.25 seconds emits 2, then 3.
        const float due = std::floor(_owed);
        _owed -= due;
        Emit(static_cast<int>(due));
    }

    const float diagonal = Length(style.sprite.Bounds().Size());
    // Starts from a particle, since the object may be far from where they have flown.
    _bounds = Rect::Around(_particles.empty() ? Host().Position() : _particles.front().position, {});
    for (const Particle& particle : _particles)
        _bounds = _bounds.United(Rect::Around(particle.position, Vec2(2 * diagonal * ScaleOf(particle))));
}

float ParticleEmitter::ScaleOf(const Particle& particle) const {
    return particle.scale * Lerp(1.0f, style.growth, particle.age);
}

void ParticleEmitter::Draw(Painter& painter) const {
    if (_particles.empty() || !style.sprite)
        return;
    painter.SetSpace({});
    // One picture serves all particles, so it is sized for the largest; with growth below 1 that
    // is the scale at birth.
    const float largest = style.scale.max * std::max(style.growth, 1.0f);
    const Picture& picture = painter.PictureOf(style.sprite, largest / Sprite::PIXELS_PER_UNIT);
    const Rect bounds = style.sprite.Bounds();
    for (const Particle& particle : _particles) {
        const Color faded =
            color.WithAlpha(color.a * Fade(particle.age, style.fadeIn) * Fade(1 - particle.age, style.fadeOut));
        painter.SetSpace(Affine::From(particle.position, particle.rotation, Vec2(ScaleOf(particle))));
        painter.Draw(picture, bounds, painter.Ink(faded));
    }
}

} // namespace Engine
