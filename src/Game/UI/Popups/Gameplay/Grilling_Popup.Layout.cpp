/*
 * Builds the grilling screen: a stove with flames, smoke and embers, decorations around it, the
 * timing bar, the stop button and a hint. The stove, the front flames and the controls are added
 * as layers in that order, which also fixes how they are stacked. Later steps use objects from
 * earlier ones: the bar needs the controls layer, and the hint needs both the stop button and the
 * bar.
 */
#include "Game/UI/Popups/Gameplay/Grilling_Popup.h"

#include "Game/Gameplay/AudioVolumeController.h"
#include "Game/UI/Anim/FeedbackTextEffect.h"
#include "Game/UI/Skin.h"
#include "Game/Utils/SpriteFrames.h"

#include <array>

namespace {

// Where the fish comes to lie, from the middle of the screen.
constexpr Skin::Spot GRATE{0, 60};

// The sign of x mirrors flames on the left half: at x -470 with scale 1.05 the scale becomes
// {-1.05, 1.05}. The pivot comes from the sprite, so scaling and mirroring keep that point in
// place.
Image& AddFlame(Object& parent, float x, float y, float scale) {
    Image& flame = Skin::Picture(parent, "flame", "kitchen/fire_1", {x, y});
    flame.Host().SetPivot(flame.sprite.Pivot()).SetScale({Sign(x) * scale, scale});
    return flame;
}

// Every emitter is centred on the grate, measured from its own parent.
ParticleEmitter& AddEmitter(Object& parent, std::string name, const ParticleStyle& style) {
    return Skin::Group(parent, std::move(name), GRATE).Add<ParticleEmitter>(style);
}

ParticleStyle Smoke() {
    return {.sprite = Sprite::Load("kitchen/smoke"),
            .rate = 5,
            .area = {7.5f, 2},
            .lifetime = {1.6f, 2.4f},
            .speed = {1, 1.8f},
            .direction = {75, 105},
            .rotation = {0, 360},
            .spin = {-30, 30},
            .scale = {0.5f, 0.9f},
            .growth = 2.2f,
            .fadeIn = 0.25f,
            .fadeOut = 0.6f};
}

// One style serves two uses. A rate without a burst gives the steady embers over the stove, and a
// burst of 60 without a rate gives the single shower of grillFinishPS.
ParticleStyle Embers(int burst, float rate, Range speed) {
    return {.sprite = Sprite::Load("kitchen/ember"),
            .burst = burst,
            .rate = rate,
            .area = {8.5f, 3},
            .lifetime = {0.6f, 1.2f},
            .speed = speed,
            .direction = {55, 125},
            .drag = 1,
            .scale = {0.6f, 1.3f},
            .growth = 0.3f};
}

} // namespace

void Grilling_Popup::BuildLayout() {
    BuildStove();
    BuildDecorations();
    // Comes after the stove, so the controls layer is sorted above the stove and its front flames.
    Object& controls = BuildControlsLayer();
    BuildBar(controls);
    _btnStop = Skin::IconButton(controls, "btnStop", "ui/button_stop", {-170, 165, Anchor::BOTTOM_RIGHT});
    BuildHint();

    _feedbackContainer = Skin::Layer(controls, "feedbackContainer");
    // Holds the recipe for one feedback text, so that each instance gets a FeedbackTextEffect on
    // its root.
    _feedbackPrefab = {"feedbackInstance",
                       [](Object& root) -> FeedbackTextEffect& { return root.Add<FeedbackTextEffect>(); }};
    _spriteSuccess = Sprite::Load("kitchen/badge_success");
    _spriteFail = Sprite::Load("kitchen/badge_fail");
    _grillingAudio = AudioVolumeController::AddLoop(Host(), "grillingAudio", "loops/sizzle", 0.5f);
}

void Grilling_Popup::BuildStove() {
    _stove = AddLayer(Skin::Picture(Host(), "stove", "kitchen/stove", {0, GRATE.y - 48}, {1327, 737}).Host());
    // The back row sits lower towards the sides: y is 126 at x 20 and 36 at x 470.
    for (const float x : {-470.0f, -250.0f, 20.0f, 270.0f, 470.0f})
        _fireObjects.emplace_back(AddFlame(*_stove, x, 130 - std::abs(x) / 5, 1.05f));
    // A child of the stove but with its own canvas, which lets these flames be sorted above it.
    Object& front = AddLayer(Skin::Layer(_stove, "frontFlames"));
    // The front row grows towards the sides, from a scale of 0.55 at x 160 to 0.75 at x 480. These
    // flames join the back row in _fireObjects, so both rows can be handled as one list.
    for (const float x : {-480.0f, -320.0f, -160.0f, 0.0f, 160.0f, 320.0f, 480.0f})
        _fireObjects.emplace_back(AddFlame(front, x, -220, 0.45f + std::abs(x) / 1600));
    _preFireSprites = LoadFrames("kitchen/ignite", 3);
    _fireSprites = LoadFrames("kitchen/fire", 6);

    ParticleEmitter& smoke = AddEmitter(*_stove, "smoke", Smoke());
    // Thins the smoke as a whole, on top of the fades in its style.
    smoke.color.a = 0.45f;
    _smokeVfx = {smoke, AddEmitter(*_stove, "embers", Embers(0, 7, {1, 2.5f}))};
    // Hangs from the popup itself and stays out of _smokeVfx, so it can be played apart from the
    // steady effects.
    _grillFinishPS = AddEmitter(Host(), "grillFinishPS", Embers(60, 0, {3, 9}));
}

void Grilling_Popup::BuildDecorations() {
    constexpr std::array<Skin::Spot, 6> SPOTS{
        {{-730, 270}, {740, 290}, {-790, 30}, {795, 100}, {-730, -220}, {745, -100}}};
    // Asks for as many pictures as there are spots, so the loop can use one index for both. A new
    // spot needs a new picture.
    const std::vector<Sprite> pictures = LoadFrames("kitchen/decor", SPOTS.size());
    for (std::size_t i = 0; i < SPOTS.size(); ++i)
        _decorItems.emplace_back(Skin::Picture(Host(), "decorItem", pictures[i].Key(), SPOTS.at(i)));
}

void Grilling_Popup::BuildBar(Object& layer) {
    _barArea = Skin::Group(layer, "barArea", {0, 85, Anchor::BOTTOM}, {960, 60});
    Skin::Picture(_barArea, "frame", "kitchen/timing_bar").Host().Stretch({-15, -14});
    // Anchor and pivot are both on the left, so the zone's x is the distance of its left edge from
    // the start of the 960 wide bar, and a change of width extends it to the right.
    _targetZone = Skin::Picture(_barArea, "targetZone", "kitchen/timing_zone", {0, 0, Anchor::LEFT});
    _targetZone->SetPivot(Anchor::LEFT);
    _cursor = Skin::Picture(_barArea, "cursor", "kitchen/timing_cursor", {0, 50, Anchor::LEFT});
}

// The hint's parts hang from what they point at, and so come and go with it.
void Grilling_Popup::BuildHint() {
    // Six frames of the open hand and one pressed make seven, so at an even pace the tap takes a
    // seventh of each round.
    _spriteList1.assign(6, Sprite::Load("ui/hand"));
    _spriteList1.push_back(Sprite::Load("ui/hand_pressed"));
    _spriteList2 = LoadFrames("ui/tap_ring", 4);
    // Created before the hand at the same spot, so the hand is drawn over the ring.
    _sr2 = Skin::Picture(_btnStop, "sr2", "ui/tap_ring_1", {0, 10});
    _sr1 = Skin::Picture(_btnStop, "sr1", "ui/hand", {0, 10});
    _sr1->Host().SetPivot(_sr1->sprite.Pivot());
    _scaleTarget =
        Skin::Text(_barArea, "scaleTarget", "Stop the fork on the green!", {0, 165}, {900, 90}, Skin::LightText(64));
}
