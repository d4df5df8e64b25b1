/*
 * Assembles the underwater part of the world from sea.json. Build first sets the contact rules,
 * then makes the scenery, the hook and the spawner, in that order: the chests need the scenery to
 * stand in, and the spawner keeps a reference to the hook. The builders wire components by filling
 * their fields directly, so an object is complete only when its builder has run to the end. Depths
 * in the data are positive numbers, while the world's y falls below zero under water, so depths
 * are negated on the way in.
 */
#include "Game/Scene/SeaBuilder.h"

#include "Game/Gameplay/AudioVolumeController.h"
#include "Game/Gameplay/CoreLoop/CatchFish/ChestDaily.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishSpawner.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishingLine.h"
#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"
#include "Game/Gameplay/CoreLoop/CatchFish/SeaScenery.h"
#include "Game/Gameplay/CoreLoop/CatchFish/TreasureChest.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Utils/Data/GameContent.h"

namespace {

constexpr float HOOK_BELOW_ROD_TIP = 1.3f;

// Contact rules are set per pair of layers rather than per object, so anything built later is
// covered as soon as it has its layer.
void IgnoreNeedlessContacts() {
    Physics::IgnoreContacts(Layer::FISH, Layer::FISH);
    // The XOR takes the hook's bit out of the full mask, which leaves the hook as the one layer
    // that can still touch chests and the fish's outskirts.
    Physics::IgnoreContacts(Layer::FISH_OUTSKIRTS | Layer::CHEST, ALL_LAYERS ^ Layer::HOOK);
    // The hook finds rocks by looking ahead, and the kitchen's things are not in the water.
    Physics::IgnoreContacts(Layer::HOOK, Layer::ROCK);
    Physics::IgnoreContacts(Layer::HOOK | Layer::FISH | Layer::ROCK, Layer::KNIFE | Layer::SCALE);
}

// Each lower bound is read before its upper bound, because it is passed on to the reading of that
// upper bound. The zone keeps pointers to the species, not copies, so the species must stay where
// they are for as long as the zone is used.
FishSpawner::SpawnZone ReadZone(const ContentValue& row) {
    FishSpawner::SpawnZone zone;
    zone.zoneName = row["name"].String();
    zone.minX = row["minX"].Float();
    zone.maxX = row["maxX"].Float(zone.minX);
    zone.minDepth = row["minDepth"].Float(0);
    zone.maxDepth = row["maxDepth"].Float(zone.minDepth);
    for (const ContentValue& id : row["fish"].OptionalItems())
        zone.possibleFish.push_back(&GameContent::SpeciesNamedBy(id));
    return zone;
}

} // namespace

// The depth is read from the member _sea, since the parameter has been moved from by then. It is
// the bottom of the last band in the list, so the deepest band must come last.
SeaBuilder::SeaBuilder(Object& world, ContentValue sea)
    : _world(world), _sea(std::move(sea)), _depth(_sea["bands"].Items(1).back()["bottom"].Float(20)) {}

// The builder lives only for this call. What must last is held by the world, the manager and the
// components.
void SeaBuilder::Build(Object& world, GameplayManager& manager, Object& rodTipPoint) {
    IgnoreNeedlessContacts();
    SeaBuilder builder(world, ContentValue::Load("sea.json"));
    builder.BuildScenery();
    builder.BuildSpawner(builder.BuildHook(manager, rodTipPoint));
}

// The result is passed out through manager._hookController, which the callback sets, so the return
// relies on the callback having run by then.
HookController& SeaBuilder::BuildHook(GameplayManager& manager, Object& rodTipPoint) const {
    _world.Build("hookController", [&](Object& root) {
        root.layer = Layer::HOOK;
        // The hook hangs straight below the tip: with the tip at y = 2 it starts at y = 0.7. The
        // position is taken once, so the rod must already be in place.
        root.SetPosition(rodTipPoint.Position() - Vec2{0, HOOK_BELOW_ROD_TIP});
        root.Add<Body>(Body::Type::Carried);

        // The first upgrade level supplies the picture, so the Hook track needs at least one
        // level.
        const Sprite picture = GameContent::Get().Track(UpgradeType::Hook).levels.front().icon;
        manager._hookRenderer = root.AddChild("hookRenderer").Add<SpriteRenderer>(picture, HOOK);

        auto& hook = root.Add<HookController>();
        manager._hookController = hook;
        hook._hookCollider = root.Add<Collider>(Circle{.radius = 0.55f});
        // The line is tied to the picture's "eye" point, so a new hook picture must define that
        // point or the line has nowhere to end.
        hook._fishingLine = BuildLine(rodTipPoint, root.AddChild("hookPoint").SetLocalPosition(picture.Point("eye")));
        hook._hookLight = root.AddChild("hookLight").Add<Light>();
        hook._hookLight->color = _sea["hookLight"]["color"].Tint();
        hook._hookLight->radius = _sea["hookLight"]["radius"].Float(0);
        const Sprite glow = Sprite::Load("ui/glow");
        // As wide as the light reaches near the surface; it shows only where the water is dark enough to need it.
        const float glowScale = 2 * hook._hookLight->radius / glow.Bounds().Size().x;
        // A light of radius 3 and a glow picture 2 units wide give a scale of 3, so the glow is
        // drawn 6 units wide, the light's full diameter.
        hook._lightGlow = hook._hookLight->Host().AddChild("glow").SetScale(glowScale).Add<SpriteRenderer>(glow, GLOW);
        hook._lightGlow->material = Material(Material::Effect::Additive);
        // It takes the light's colour but starts fully transparent.
        hook._lightGlow->color = hook._hookLight->color.WithAlpha(0);
        hook._textVisualFull = root.AddChild("textVisualFull");
        hook._textVisualFull->AddChild("label").SetLocalY(1.4f).Add<SpriteRenderer>(Sprite::Load("sea/label_full"),
                                                                                    LABELS);
        hook._hookAudio = AudioVolumeController::AddLoop(root, "hookAudio", "loops/reel_out", 0.4f);
        hook._releaseSound = hook._hookAudio->clip;
        hook._retractSound = AudioClip::Load("loops/reel_in");

        // The camera stays a little inside the bounds, so these let it see the floor and the boat's hull.
        hook._minCameraBounds.y = -_depth - 2;
        hook._maxCameraBounds.y = -1;
        // A milestone 12 deep is stored as y = -12, ready to compare with positions. The list
        // keeps the order of the bands.
        for (const ContentValue& band : _sea["bands"].Items())
            hook._depthMilestones.push_back(-band["milestone"].Float(0, _depth));
    });
    return *manager._hookController;
}

// The line is an object of the world, not a child of the hook, and refers to both of its ends. The
// hook point must therefore exist before this is called.
FishingLine& SeaBuilder::BuildLine(Object& rodTipPoint, Object& hookPoint) const {
    return _world
        .Build("fishingLine",
               [&](Object& root) {
                   auto& renderer = root.Add<LineRenderer>();
                   renderer.sorting.order = LINE;
                   renderer.color = Color::Hex(0xfff3d6);
                   auto& line = root.Add<FishingLine>();
                   line._rodTipPoint = rodTipPoint;
                   line._hookPoint = hookPoint;
               })
        .Get<FishingLine>();
}

// Needs _scenery and _chestDaily to be set. The position is the chest's base, and everything that
// belongs to its body is placed around a point 0.6 above it.
void SeaBuilder::BuildChest(const ContentValue& row, Vec2 position) const {
    const std::string id = row["id"].String();
    // Only the chests built so far are compared, so of two rows with the same id the later one is
    // reported.
    for (const Ref<TreasureChest>& other : _chestDaily->_chests)
        if (other->_chestID == id)
            row["id"].Fail("is the id of another chest");

    const Vec2 middle{0, 0.6f};
    Object& root = _scenery->Place(id, position, 3);
    // This layer is what limits the trigger to the hook, by the rules in IgnoreNeedlessContacts.
    root.layer = Layer::CHEST;
    root.Add<Collider>(Circle{.radius = 0.8f, .center = middle}, Collider::Kind::Trigger);

    auto& chest = root.Add<TreasureChest>();
    chest._chestID = id;
    chest._rewardAmount = row["reward"].Int(1);
    chest._renderer = root.AddChild("renderer").Add<SpriteRenderer>(Sprite::Load("sea/chest_closed"), CHESTS);
    chest._openedSprite = Sprite::Load("sea/chest_open");
    chest._daily = _chestDaily;
    // The chest and the daily list refer to each other. The id is already filled in here, as the
    // next call's duplicate check reads it.
    _chestDaily->_chests.emplace_back(chest);

    const Sprite sparkle = Sprite::Load("ui/sparkle");
    const Color gold = Color::Hex(0xffe58a);
    // Glints shine through the dark, and draw the eye to the chest.
    const ParticleStyle glints{.sprite = sparkle,
                               .rate = 2.5f,
                               .area = {1.7f, 1.2f},
                               .speed = {0, 0.2f},
                               .scale = {0.4f, 0.8f},
                               .fadeIn = 0.4f};
    // The glints are a child of the chest, so their offset is local. The burst below is not, so it
    // adds the chest's position: a chest at (4, -20) bursts at (4, -19.4).
    auto& glitter = root.AddChild("glitter").SetLocalPosition(middle).Add<ParticleEmitter>(glints, GLOW);
    glitter.color = gold;
    _scenery->AddEmitter(glitter);

    // The burst outlasts the chest, so it lies beside it.
    const ParticleStyle burst{
        .sprite = sparkle, .burst = 24, .speed = {3, 8}, .drag = 3, .spin = {-180, 180}, .scale = {0.5f, 1.1f}};
    chest._openFX = _scenery->Place("openFX", position + middle, 3).Add<ParticleEmitter>(burst, GLOW);
    chest._openFX->color = gold;
}

// Species get their prefabs before the spawner and its zones are made, so the spawner never exists
// beside unfurnished species.
void SeaBuilder::BuildSpawner(HookController& hook) const {
    _world.Build("FishSpawner", [&](Object& root) {
        // One emitter is shared by the templates of all species, so it must live as long as any
        // fish made from them. As a child of the spawner's object it stays clear of the fish
        // themselves.
        auto& catchBubbles = root.AddChild("bubbleDieFX").Add<ParticleEmitter>(BubbleBurst(26, 6), FISH_EFFECTS);
        GameContent::FurnishSpecies([&](FishData& fish, const ContentValue& row) {
            fish.prefab = SwimmerTemplate(fish.id, row["swimmer"], catchBubbles);
        });

        auto& spawner = root.Add<FishSpawner>();
        spawner._playerHook = hook;
        for (const ContentValue& row : _sea["zones"].Items(1))
            spawner._zones.push_back(ReadZone(row));
    });
}
