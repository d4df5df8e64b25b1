/*
 * Builds the fixed parts of the sea: water, darkness, light shafts, bands of depth with their
 * walls, drift and rocks, and the floor. BuildScenery sets the root and the SeaScenery component
 * first, as the other steps use them, then stacks the bands downwards. Content gives band limits
 * as positive depths, which are negated to become y, while rocks and far scenery bring their own
 * positions. BuildRock and BuildFloor both end in Dress, which stands plants and chests on the
 * outline used for the collider.
 */
#include "Game/Scene/SeaBuilder.h"

#include "Game/Gameplay/CoreLoop/CatchFish/ChestDaily.h"
#include "Game/Gameplay/CoreLoop/CatchFish/SeaScenery.h"
#include "Game/Gameplay/Layers.h"

#include <optional>

namespace {

constexpr float WATER_LINE = -1.7f;
// As far as the widest screen sees while the camera rides home with a hook that was at a wall.
constexpr float HALF_WIDTH = 32;
// Where the walls stop the hook: just within the view of the narrowest screen.
constexpr float WALL_FACE = 16.8f;
constexpr float WALL_TOP_DEPTH = 4;
// The height of water that one drift emitter fills.
constexpr float DRIFT_SPACING = 10;

// The top of the outline at that x; none beside it.
std::optional<float> TopAt(const Polygon& outline, float x) {
    std::optional<float> top;
    // Starting from the last corner includes the edge that closes the outline. The outline must
    // not be empty.
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        // Every edge that spans x offers a height and the highest wins: a block from 0 down to -8
        // gives 0. An empty optional compares less than any value, so the first crossing always
        // replaces it.
        if (x >= std::min(from.x, to.x) && x <= std::max(from.x, to.x))
            top = std::max(top, std::optional(Lerp(from.y, to.y, InverseLerp(from.x, to.x, x))));
        from = to;
    }
    return top;
}

float ReachOf(Sprite picture) {
    // Measures vertically from the picture's origin to its farther end: a picture from -1 to 3
    // reaches 3. Callers that scale the picture have to scale this as well.
    return std::max(picture.Bounds().max.y, -picture.Bounds().min.y);
}

void AddRockCollider(Object& object, const Collider::Shape& shape) {
    object.layer = Layer::ROCK;
    object.Add<Collider>(shape);
}

} // namespace

void SeaBuilder::BuildScenery() {
    _world.Build("Sea", [this](Object& root) {
        _root = root;
        _scenery = root.Add<SeaScenery>();
        _chestDaily = root.Add<ChestDaily>();
        BuildWater();
        BuildShallows();
        float top = WALL_TOP_DEPTH;
        for (const ContentValue& band : _sea["bands"].Items()) {
            // A band starts where the previous one ended, so only its bottom is given, at least 1
            // deeper than its top. With bottoms of 30 and 55 the bands cover 4-30 and 30-55.
            const float bottom = band["bottom"].Float(top + 1);
            BuildBand(band, top, bottom);
            top = bottom;
        }
        BuildFloor();
    });
}

void SeaBuilder::BuildWater() const {
    const Sprite picture = Sprite::Load("sea/water");
    // Continues 8 below the floor's level, as deep as the bedrock does.
    const Rect water{{-HALF_WIDTH, -_depth - 8}, {HALF_WIDTH, WATER_LINE}};
    _root->AddChild("water")
        .SetPosition(water.Center())
        .SetScale(water.Size() / picture.Bounds().Size())
        .Add<SpriteRenderer>(picture, WATER);

    auto& darkness = _root->AddChild("darkness").Add<Darkness>();
    darkness.sorting.order = DARKNESS;
    darkness.color = _sea["darkness"]["color"].Tint();
    darkness.startY = -_sea["darkness"]["from"].Float(0);
    // The lower limit is one unit past the start: if darkness begins at depth 10, it may be full
    // at 11 at the earliest. The ramp therefore never has zero height.
    darkness.fullY = -_sea["darkness"]["to"].Float(-darkness.startY + 1);

    // One rectangle serves both sides, mirrored by the scale of -1 on the left. Its top is at y =
    // 1.7, above the surface at -1.7, so there is no gap at the water line.
    for (const float side : {-1.0f, 1.0f})
        AddRockCollider(_root->AddChild("wall").SetScale({side, 1}),
                        Rect{{WALL_FACE, water.min.y}, {HALF_WIDTH, -WATER_LINE}});
}

void SeaBuilder::BuildShallows() const {
    const Sprite picture = Sprite::Load("sea/light_shaft");
    for (const ContentValue& row : _sea["lightShafts"].OptionalItems()) {
        const Vec2 scale = row["scale"].Vector();
        Object& shaft =
            _scenery->Place("lightShaft", {row["x"].Float(), WATER_LINE - 0.2f}, ReachOf(picture) * scale.y);
        shaft.SetScale(scale).SetRotation(-12).Add<SpriteRenderer>(picture, SHAFTS);
        _scenery->AddSway(shaft, 2);
    }
}

void SeaBuilder::BuildBand(const ContentValue& band, float top, float bottom) const {
    BuildWalls(band["wall"].Picture(), top, bottom);
    BuildDrift(band, top, bottom);
    for (const ContentValue& row : band["rocks"].OptionalItems())
        BuildRock(row);
    for (const ContentValue& row : band["far"].OptionalItems()) {
        const Sprite picture = row["picture"].Picture();
        const float scale = row["scale"].Or(1.0f).Float(0.1f);
        // The reach is given for the scaled picture, because the scale is set only after the
        // object has been placed.
        Object& far = _scenery->PlaceFar("far", row["at"].Vector(), ReachOf(picture) * scale).SetScale(scale);
        far.Add<SpriteRenderer>(picture, FAR).flipX = row["mirrored"].Or(false).Bool();
    }
}

// The last tile may reach into the next band, whose wall is drawn over it.
void SeaBuilder::BuildWalls(Sprite wall, float top, float bottom) const {
    const Vec2 size = wall.Bounds().Size();
    const float x = WALL_FACE + 1.7f;
    // Rounded up so that no gap is left at the bottom: a band 26 high with tiles of 6 takes 5
    // tiles and overruns by 4.
    const auto tiles = static_cast<int>(std::ceil((bottom - top) / size.y));
    for (int i = 0; i < tiles; ++i) {
        // Tiles are placed by their centres. From a top of 4 with tiles of 6, the first two lie at
        // -7 and -13.
        const float y = -top - size.y * (static_cast<float>(i) + 0.5f);
        for (const float side : {-1.0f, 1.0f}) {
            // The picture is used as drawn on the left and mirrored on the right, so both walls
            // turn the same edge towards the middle.
            Object& tile = _scenery->Place("wall", {side * x, y}, size.y / 2).SetScale({-side, 1});
            tile.Add<SpriteRenderer>(wall, WALLS);
            // Its mirror image carries the rock on, for wide screens.
            tile.AddChild("behind").SetLocalX(-size.x * 1.25f).SetScale({-1.5f, 1}).Add<SpriteRenderer>(wall, WALLS);
        }
    }
}

// What floats in the water: specks everywhere, and rising bubbles where the band has any.
void SeaBuilder::BuildDrift(const ContentValue& band, float top, float bottom) const {
    const ParticleStyle motes{.sprite = Sprite::Load("sea/mote"),
                              .burst = 12,
                              .rate = 6,
                              .area = {2 * WALL_FACE, DRIFT_SPACING},
                              .lifetime = {3, 5},
                              .speed = {0.05f, 0.25f},
                              .scale = {0.3f, 0.8f},
                              .fadeIn = 0.3f};
    const ParticleStyle bubbles{.sprite = Sprite::Load("sea/bubble"),
                                .rate = band["bubbles"].Or(0.0f).Float(0, 50),
                                .area = motes.area,
                                .lifetime = {2, 2.6f},
                                .speed = {0.5f, 0.85f},
                                .direction = {80, 100},
                                .scale = {0.3f, 0.8f},
                                .growth = 1.3f,
                                .fadeIn = 0.2f};
    // Rounds to the nearest count, so a band from 4 to 30 gets 3 emitters, at -9, -19 and -29. A
    // band less than 5 high gets none.
    const auto count = static_cast<int>(std::round((bottom - top) / DRIFT_SPACING));
    for (int i = 0; i < count; ++i) {
        Object& drift = _scenery->Place("drift", {0, -top - DRIFT_SPACING * (static_cast<float>(i) + 0.5f)}, 8);
        auto& specks = drift.Add<ParticleEmitter>(motes, GLOW);
        specks.color = band["motes"].Tint();
        _scenery->AddEmitter(specks);
        // A band without a bubbles value has a rate of 0 and gets no second emitter.
        if (bubbles.rate > 0)
            _scenery->AddEmitter(drift.Add<ParticleEmitter>(bubbles, BUBBLES));
    }
}

void SeaBuilder::BuildRock(const ContentValue& row) const {
    const Sprite picture = row["picture"].Picture();
    const bool isMirrored = row["mirrored"].Or(false).Bool();
    Polygon outline(picture.Shape().begin(), picture.Shape().end());
    // flipX mirrors only the drawing, so the corners have to be mirrored too. The collider and the
    // plants then match what is seen, and the x of a plant counts along the mirrored rock.
    if (isMirrored)
        for (Vec2& corner : outline)
            corner.x = -corner.x;

    Object& rock = _scenery->Place("rock", row["at"].Vector(), ReachOf(picture));
    rock.Add<SpriteRenderer>(picture, ROCKS).flipX = isMirrored;
    AddRockCollider(rock, outline);
    Dress(row, rock.Position(), outline);
}

void SeaBuilder::BuildFloor() const {
    const Sprite picture = _sea["floor"]["picture"].Picture();
    const Rect tile = picture.Bounds();
    // Rounded up to cover the whole width: tiles 10 wide take 7, centred from -27 to 33, and the
    // last one overruns the right edge.
    const auto tiles = static_cast<int>(std::ceil(2 * HALF_WIDTH / tile.Size().x));
    for (int i = 0; i < tiles; ++i) {
        const float x = -HALF_WIDTH + tile.Size().x * (static_cast<float>(i) + 0.5f);
        _scenery->Place("floor", {x, -_depth}, ReachOf(picture)).Add<SpriteRenderer>(picture, ROCKS);
    }

    // Below the tiles, as far down as the camera sees when it rides with the hook.
    const Polygon ground{{-HALF_WIDTH, 0}, {HALF_WIDTH, 0}, {HALF_WIDTH, -8}, {-HALF_WIDTH, -8}};
    // Its origin is at the floor's level, so the top of the ground polygon, at 0, is what things
    // rest on.
    Object& bedrock = _scenery->Place("bedrock", {0, -_depth}, 8);
    AddRockCollider(bedrock, ground);
    bedrock.Add<Canvas>(ROCKS - 1);
    // Centred at -4.5 and 7 high, the fill covers -8 to -1. The topmost unit is left to the tiles,
    // which are drawn over it.
    bedrock.AddChild("fill").Place(Anchor::CENTER, {0, -4.5f}, {2 * HALF_WIDTH, 7}).Add<Image>().color =
        _sea["floor"]["color"].Tint();
    Dress(_sea["floor"], bedrock.Position(), ground);
}

// Stands a rock's or the floor's plants and chests on its top.
void SeaBuilder::Dress(const ContentValue& ground, Vec2 origin, const Polygon& outline) const {
    // Finds where a row's x meets the ground, sunk by 0.15 so that nothing seems to hover. On a
    // rock at (5, -20) whose top is 2 at x = 1, the foot is at (6, -18.15). Only the origin is
    // added, so the ground must be neither scaled nor rotated. Fail must not return, because top
    // is dereferenced right after it.
    const auto footOf = [&](const ContentValue& row) {
        const float x = row["x"].Float();
        const std::optional<float> top = TopAt(outline, x);
        if (!top)
            row["x"].Fail("lies beside the ground");
        return origin + Vec2{x, *top - 0.15f};
    };
    for (const ContentValue& row : ground["plants"].OptionalItems()) {
        const Sprite picture = row["picture"].Picture();
        Object& plant = _scenery->Place("plant", footOf(row), ReachOf(picture));
        plant.Add<SpriteRenderer>(picture, PLANTS);
        _scenery->AddSway(plant, 5);
    }
    for (const ContentValue& row : ground["chests"].OptionalItems())
        BuildChest(row, footOf(row));
}
