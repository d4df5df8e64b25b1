/*
 * Groups the decoration under strip objects, one for each ten units of depth, and shows or hides a
 * whole strip as the camera passes. Placing an object picks its strip, creating it if needed, and
 * widens the strip's extent by the object's reach. Sway and emitters find their strip through the
 * object's ancestors, so the object must have been placed first. Each late frame compares the
 * extents with the view and animates the strips in sight.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/SeaScenery.h"

namespace {

constexpr float STRIP_HEIGHT = 10;
// The share of the camera's motion that far things go along with.
constexpr float PARALLAX = 0.3f;
constexpr float MAX_CAMERA_SIZE = 7;
constexpr double SWAY_SPEED = 1.3;

} // namespace

Object& SeaScenery::Place(std::string name, Vec2 position, float reach) {
    // A height above zero goes to strip 0. For y = -25 the index is 2, and the loop adds whatever
    // strips are missing up to that one.
    const auto index = static_cast<std::size_t>(std::max(-position.y, 0.0f) / STRIP_HEIGHT);
    while (_strips.size() <= index) {
        const float middle = -STRIP_HEIGHT * (static_cast<float>(_strips.size()) + 0.5f);
        Strip& added = _strips.emplace_back();
        added.root = Host().AddChild("strip");
        added.root->SetHidden(true);
        added.extent = {middle, middle};
    }
    Strip& strip = _strips[index];
    strip.extent = {std::min(strip.extent.min, position.y - reach), std::max(strip.extent.max, position.y + reach)};
    return strip.root->AddChild(std::move(name)).SetPosition(position);
}

// With a view reaching 7 up and down, a reach of 1 gives (1 + 2.1) / 0.7, about 4.4.
Object& SeaScenery::PlaceFar(std::string name, Vec2 position, float reach) {
    // Going along with the camera, it stays in view for longer.
    Object& object = Place(std::move(name), position, (reach + MAX_CAMERA_SIZE * PARALLAX) / (1 - PARALLAX));
    StripOf(object).distant.push_back({object, position});
    return object;
}

void SeaScenery::AddSway(Object& object, float degrees) {
    const Vec2 position = object.Position();
    // The present rotation becomes the rest angle, and a phase taken from the position keeps
    // neighbours out of step.
    StripOf(object).swaying.push_back({object, object.Rotation(), degrees, position.x + position.y});
}

void SeaScenery::AddEmitter(ParticleEmitter& emitter) {
    StripOf(emitter.Host()).emitters.emplace_back(emitter);
}

void SeaScenery::OnLateFrame() {
    const Rect view = Camera::Main->View();
    for (const Strip& strip : _strips) {
        const bool inView = strip.extent.min < view.max.y && strip.extent.max > view.min.y;
        // True just when the strip's state has to change, so emitters are not restarted every
        // frame.
        if (inView == strip.root->IsHidden())
            Show(strip, inView);
        if (!inView)
            continue;
        for (const Swaying& swaying : strip.swaying) {
            const auto swing = static_cast<float>(std::sin(Time::Now() * SWAY_SPEED + swaying.phase));
            swaying.object->SetRotation(swaying.restAngle + swaying.degrees * swing);
        }
        for (const Distant& distant : strip.distant)
            distant.object->SetPosition(Lerp(distant.home, view.Center(), PARALLAX));
    }
}

// The object must lie under a strip, as the result is not checked. Don't keep the reference: a
// later Place may grow the vector and move its strips.
SeaScenery::Strip& SeaScenery::StripOf(const Object& object) {
    return *std::ranges::find_if(_strips, [&](const Strip& strip) { return object.IsWithin(*strip.root); });
}

void SeaScenery::Show(const Strip& strip, bool show) {
    strip.root->SetHidden(!show);
    for (const Ref<ParticleEmitter>& emitter : strip.emitters)
        show ? emitter->Play() : emitter->Stop();
}
