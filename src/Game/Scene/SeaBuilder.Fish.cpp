/*
 * Turns a species' swimmer entry into a template that builds the complete fish: body, senses,
 * picture, optional chain of bones, health bar and effects. SwimmerTemplate reads the row once,
 * and its lambda passes the copy to BuildFish for each fish. BuildFish fills the FishAI's fields
 * as it creates the children, and BuildBones and BuildHealthBar add to the same fish.
 */
#include "Game/Scene/SeaBuilder.h"

#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishHPBar.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishSpineAnimator.h"

namespace {

// Light enough that a fish's own stroke overcomes the water's drag at its full speed, and turns it briskly.
constexpr float FISH_MASS = 0.4f;
// How far from its body a fish notices the hook.
constexpr float DEFAULT_ALERTNESS = 0.9f;
constexpr float BONE_RADIUS = 0.45f;

// Fins, spines and swords make up much of a picture; the body is about its middle three fifths.
float BodyRadiusOf(Sprite picture) {
    const Vec2 size = picture.Bounds().Size();
    // The average of half the width and half the height is (x + y) / 4, and three fifths of that
    // is 0.15 * (x + y). A 4 by 2 picture gives 0.9.
    return 0.15f * (size.x + size.y);
}

} // namespace

// A species' "swimmer" entry.
struct SeaBuilder::Swimmer {
    Sprite picture;
    // The pieces that follow the main picture, in order along the chain. Empty for a fish drawn as
    // one picture.
    std::vector<Sprite> bones;
    float radius;
    // Added to the radius, not a distance from the fish's centre.
    float alertness;
    float avoidDistance;
    bool facesLeft;
    bool isBoss;
};

Template<Object> SeaBuilder::SwimmerTemplate(const std::string& id, const ContentValue& row,
                                             ParticleEmitter& catchBubbles) {
    Swimmer swimmer{};
    swimmer.picture = row["picture"].Picture();
    for (const ContentValue& bone : row["bones"].OptionalItems())
        swimmer.bones.push_back(bone.Picture());
    // The estimate from the picture serves only when the row gives no radius of its own.
    swimmer.radius = row["radius"].Or(BodyRadiusOf(swimmer.picture)).Float(0.1f);
    swimmer.alertness = row["alertness"].Or(DEFAULT_ALERTNESS).Float(0);
    swimmer.avoidDistance = row["avoidDistance"].Or(2.5f).Float(0.1f);
    swimmer.facesLeft = row["facesLeft"].Or(false).Bool();
    swimmer.isBoss = row["boss"].Or(false).Bool();

    // The swimmer is copied, but the bubbles are a reference: all fish of this template share one
    // emitter.
    return {id, [swimmer, bubbles = Ref<ParticleEmitter>(catchBubbles)](Object& root) -> Object& {
                BuildFish(root, swimmer, *bubbles);
                return root;
            }};
}

void SeaBuilder::BuildFish(Object& root, const Swimmer& swimmer, ParticleEmitter& catchBubbles) {
    root.layer = Layer::FISH;
    auto& fish = root.Add<FishAI>();
    fish._isBoss = swimmer.isBoss;
    fish._spriteFacesLeft = swimmer.facesLeft;
    fish._avoidDistance = swimmer.avoidDistance;
    fish._maxTiltAngle = 50;
    fish._rb = root.Add<Body>();
    fish._rb->SetMass(FISH_MASS);
    root.Add<Collider>(Circle{.radius = swimmer.radius});

    // A wider trigger around the body, on a layer of its own so that it can be told from the
    // body's collider. With a radius of 0.9 and the default alertness it reaches 1.8.
    Object& senses = root.AddChild("senses");
    senses.layer = Layer::FISH_OUTSKIRTS;
    senses.Add<Collider>(Circle{.radius = swimmer.radius + swimmer.alertness}, Collider::Kind::Trigger);

    fish._picture = root.AddChild("picture");
    // Has to be the first renderer, and in place before BuildBones, which hangs the first bone
    // from the last entry in this list.
    fish._renderers.emplace_back(fish._picture->Add<SpriteRenderer>(swimmer.picture, FISH));
    if (!swimmer.bones.empty())
        BuildBones(fish, swimmer);

    const float top = swimmer.picture.Bounds().max.y;
    // A sibling of the picture, so that turning or flipping the picture leaves the bar and the
    // icon alone. For a picture whose top is at 1, they sit at 1.25 and 1.85.
    fish._overhead = root.AddChild("overhead");
    fish._hpBar = BuildHealthBar(*fish._overhead, top + 0.25f);
    fish._alertIcon = fish._overhead->AddChild("alertIcon").SetLocalY(top + 0.85f).SetScale(0.8f);
    fish._alertIcon->Add<SpriteRenderer>(Sprite::Load("deck/alert"), OVERHEAD);
    fish._bubbleFX = root.AddChild("bubbleFX").Add<ParticleEmitter>(BubbleBurst(10, 3), FISH_EFFECTS);
    // Lives outside the fish, so its bubbles do not depend on the fish's object remaining.
    fish._bubbleDieFX = catchBubbles;
}

// Each piece hangs from the "next" point of the one before it, and is drawn under that one.
void SeaBuilder::BuildBones(FishAI& fish, const Swimmer& swimmer) {
    fish._isBoneFish = true;
    fish._spineAnimator = fish.Host().Add<FishSpineAnimator>();
    for (const Sprite& piece : swimmer.bones) {
        // Each bone becomes a child of the previous one, so bending one carries along all that
        // follow. The orders run FISH, FISH - 1, FISH - 2 and so on.
        const SpriteRenderer& before = *fish._renderers.back();
        Object& bone = before.Host().AddChild("bone").SetLocalPosition(before.sprite.Point("next"));
        bone.layer = Layer::FISH_OUTSKIRTS;
        // A body of its own lets the collider follow the bone without being rebuilt at every bend.
        bone.Add<Body>(Body::Type::Carried);
        bone.Add<Collider>(Circle{.radius = BONE_RADIUS});
        fish._renderers.emplace_back(bone.Add<SpriteRenderer>(piece, before.sorting.order - 1));
        fish._spineAnimator->_bones.emplace_back(bone);
    }
}

FishHPBar& SeaBuilder::BuildHealthBar(Object& overhead, float height) {
    const Vec2 size{280, 48};
    // At this scale the 280 by 48 layout is 1.4 by 0.24 in the fish's space.
    Object& root = overhead.AddChild("hpBar").Place(Anchor::CENTER, {0, height}, size).SetScale(0.005f);
    root.Add<Canvas>(OVERHEAD);
    root.Add<Image>(Sprite::Load("ui/bar_frame"));

    auto& bar = root.Add<FishHPBar>();
    bar._canvasGroup = root.Add<CanvasGroup>();
    // Keeps the bar from taking touches meant for what lies behind it.
    bar._canvasGroup->catchesTouches = false;
    bar._fillImage = root.AddChild("fillImage").Stretch({6, 6}).Add<Image>(Sprite::Load("ui/bar_red"));
    return bar;
}

// The given speed is the upper end of the range: 3 yields bubbles between 0.75 and 3.
ParticleStyle SeaBuilder::BubbleBurst(int count, float speed) {
    return {.sprite = Sprite::Load("sea/bubble"),
            .burst = count,
            .area = {0.6f, 0.6f},
            .lifetime = {0.6f, 1.2f},
            .speed = {speed / 4, speed},
            .gravity = {0, 4},
            .drag = 3.5f,
            .scale = {0.4f, 1.2f},
            .growth = 1.3f};
}
