/*
 * Declares a builder that exists only inside the static Build, since its constructor is private.
 * The steps share the parsed data, the depth and references to the scenery and the daily chests,
 * and they leave their results in the world and the manager. Except for BuildScenery, the member
 * steps are const: they change the world but not the builder.
 */
#pragma once

#include "Game/Utils/Prelude.h"

class ChestDaily;
class FishAI;
class FishHPBar;
class FishingLine;
class GameplayManager;
class HookController;
class SeaScenery;

// Builds everything under the water line from sea.json: the scenery, the rocks, the chests, the fish and the hook.
class SeaBuilder {
public:
    // The rod tip must already be in position, because the hook's starting place is worked out
    // from it.
    static void Build(Object& world, GameplayManager& manager, Object& rodTipPoint);

private:
    // Places in the draw order.
    static constexpr int WATER = -890, SHAFTS = -790, FAR = -780, BUBBLES = -700, PLANTS = -660, WALLS = -650,
                         ROCKS = -640, CHESTS = -610, FISH = -550, FISH_EFFECTS = -500, DARKNESS = -450, GLOW = -440,
                         OVERHEAD = -430, LINE = -420, HOOK = -410, LABELS = -120;

    struct Swimmer;

    SeaBuilder(Object& world, ContentValue sea);

    HookController& BuildHook(GameplayManager& manager, Object& rodTipPoint) const;
    FishingLine& BuildLine(Object& rodTipPoint, Object& hookPoint) const;
    void BuildChest(const ContentValue& row, Vec2 position) const;
    void BuildSpawner(HookController& hook) const;

    // Not being const, this is the step that can set _root, _scenery and _chestDaily. It has to
    // run before anything that places objects through them.
    void BuildScenery();
    void BuildWater() const;
    void BuildShallows() const;
    void BuildBand(const ContentValue& band, float top, float bottom) const;
    void BuildWalls(Sprite wall, float top, float bottom) const;
    void BuildDrift(const ContentValue& band, float top, float bottom) const;
    void BuildRock(const ContentValue& row) const;
    void BuildFloor() const;
    void Dress(const ContentValue& ground, Vec2 origin, const Polygon& outline) const;

    static Template<Object> SwimmerTemplate(const std::string& id, const ContentValue& row,
                                            ParticleEmitter& catchBubbles);
    static void BuildFish(Object& root, const Swimmer& swimmer, ParticleEmitter& catchBubbles);
    static void BuildBones(FishAI& fish, const Swimmer& swimmer);
    static FishHPBar& BuildHealthBar(Object& overhead, float height);
    static ParticleStyle BubbleBurst(int count, float speed);

    Object& _world;
    ContentValue _sea;
    // Positive, in world units: the sea bed lies at y = -_depth. It is initialised from _sea, so
    // it must stay declared after it.
    float _depth;
    Ref<Object> _root;
    Ref<SeaScenery> _scenery;
    Ref<ChestDaily> _chestDaily;
};
