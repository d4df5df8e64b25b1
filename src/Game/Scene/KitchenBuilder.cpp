/*
 * Creates the cooking background at once, but only registers templates for the knives, the meat
 * and each species' fish on the board. Build fills the GameplayManager's fields and adds one fish
 * template per board row to its species. A template keeps its settings by value and creates
 * objects only when it is run. For a fish that path goes from BoardTemplate through BuildBoardFish
 * to LayScales, which builds the scales one by one.
 */
#include "Game/Scene/KitchenBuilder.h"

#include "Game/Gameplay/CoreLoop/CookFish/FishCookingView.h"
#include "Game/Gameplay/CoreLoop/CookFish/KnifeController.h"
#include "Game/Gameplay/CoreLoop/CookFish/ScaleController.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Utils/Data/GameContent.h"
#include "Game/Utils/SpriteFrames.h"

// One board row, read and resolved in advance. The template's lambda holds a copy, so building a
// fish never goes back to the content table.
struct KitchenBuilder::Board {
    Sprite body;
    Sprite scale;
    Vec2 gridOffset;
    // One entry per parasite, grouped by kind: two barnacles and a worm give Barnacle, Barnacle,
    // Worm.
    std::vector<ScaleType> parasites;
    // Scatters the parasites, the same way at every launch.
    std::uint64_t seed;
};

namespace {

// How far beside the knife's picture a press still picks it up.
constexpr float GRIP_MARGIN = 0.5f;
constexpr float SCALE_RADIUS = 0.24f;
// The limit applies to each of the three kinds, so one fish can ask for up to 18 parasites.
constexpr int MAX_PARASITES_OF_A_KIND = 6;

Collider& AddTrigger(Object& object, const Collider::Shape& shape) {
    return object.Add<Collider>(shape, Collider::Kind::Trigger);
}

Polygon OutlineOf(Sprite picture) {
    return {picture.Shape().begin(), picture.Shape().end()};
}

Sprite PictureOf(ScaleType type, Sprite plainScale) {
    switch (type) {
    case ScaleType::Barnacle: return Sprite::Load("kitchen/barnacle");
    case ScaleType::SeaLice: return Sprite::Load("kitchen/sea_louse");
    case ScaleType::Worm: return Sprite::Load("kitchen/worm_1");
    case ScaleType::Default: break;
    }
    return plainScale;
}

ParticleStyle PuffOfSmoke(Vec2 area) {
    return {.sprite = Sprite::Load("kitchen/smoke"),
            .burst = 26,
            .area = area,
            .lifetime = {0.5f, 0.9f},
            .speed = {1, 3},
            .gravity = {0, 3},
            .drag = 2,
            .rotation = {0, 360},
            .spin = {-60, 60},
            .scale = {0.9f, 1.5f},
            .growth = 1.7f,
            .fadeOut = 0.6f};
}

// The cooking flow scales the picture itself, so what makes a dish big enough for the grill is its parent.
SpriteRenderer& BuildMeatVisual(Object& root) {
    return root.SetScale(1.6f).AddChild("picture").Add<SpriteRenderer>();
}

} // namespace

void KitchenBuilder::Build(Object& world, GameplayManager& gameplay) {
    Object& kitchen = world.AddChild("cookingWorldContainer");
    // Starts inactive, and the chopping board is its child, so the two appear and vanish together.
    Object& background = kitchen.AddChild("cookingBGVisual").SetActive(false);
    gameplay._cookingWorldContainer = kitchen;
    gameplay._cookingBGVisual = background.Add<SpriteRenderer>(Sprite::Load("kitchen/background"));
    gameplay._choppingBoardVisual =
        background.AddChild("choppingBoardVisual").Add<SpriteRenderer>(Sprite::Load("kitchen/board"));
    gameplay._meatVisualPrefab = {"meatVisual", BuildMeatVisual};
    // Any closer, and the knife could not reach the ends of the largest fish on a 4:3 screen.
    gameplay._minCookingSize = 4.5f;

    for (const UpgradeLevelInfo& level : GameContent::Get().Track(UpgradeType::Knife).levels) {
        // The icon is copied into the lambda, so the template does not depend on the loop's level.
        // Templates are appended in the order of the track's levels.
        gameplay._knifePrefabs.push_back({"knifeInstance", [picture = level.icon](Object& root) -> KnifeController& {
                                              return BuildKnife(root, picture);
                                          }});
    }
    // The variant number is the count of templates the species already has, taken before the new
    // one is added: from an empty list, the first board gets 0 and the second 1.
    GameContent::FurnishSpecies([](FishData& fish, const ContentValue& row) {
        for (const ContentValue& board : row["boards"].Items(1))
            fish.cookingPrefabs.push_back(BoardTemplate(fish.id, board, fish.cookingPrefabs.size()));
    });
}

// The blade trigger follows the picture's outline, while the grip is a box 0.5 larger on every
// side, so a 1 by 4 knife has a 2 by 5 grip. They sit on separate children, which keeps cutting
// and picking up apart.
KnifeController& KitchenBuilder::BuildKnife(Object& root, Sprite picture) {
    auto& knife = root.Add<KnifeController>();
    root.Add<Body>(Body::Type::Carried);
    knife._knifeRenderer = root.Add<SpriteRenderer>(picture);
    knife._blade = AddTrigger(root.AddChild("blade"), OutlineOf(picture));
    AddTrigger(root.AddChild("grip"), Rect{picture.Bounds().min - GRIP_MARGIN, picture.Bounds().max + GRIP_MARGIN});
    return knife;
}

Template<Object> KitchenBuilder::BoardTemplate(const std::string& fishId, const ContentValue& row,
                                               std::size_t variant) {
    const ContentValue offset = row["gridOffset"];
    // Without a gridOffset the grid is not shifted. The variant number ends up as the seed.
    Board board{
        row["picture"].Picture(), row["scale"].Picture(), offset.Exists() ? offset.Vector() : Vec2{}, {}, variant};
    for (const auto& [key, type] :
         {std::pair{"barnacles", ScaleType::Barnacle}, {"seaLice", ScaleType::SeaLice}, {"worms", ScaleType::Worm}}) {
        const int count = row[key].Or(0).Int(0, MAX_PARASITES_OF_A_KIND);
        board.parasites.insert(board.parasites.end(), static_cast<std::size_t>(count), type);
    }
    // A picture that lacks these stops the launch, rather than the first meal.
    board.body.Shape();
    board.body.Point("mouth");
    return {fishId, [board](Object& root) -> Object& {
                BuildBoardFish(root, board);
                return root;
            }};
}

// LayScales has to run last: it asks the view for its grid positions and hangs the scales from the
// _scaleContainer set here.
void KitchenBuilder::BuildBoardFish(Object& root, const Board& board) {
    auto& view = root.Add<FishCookingView>();
    view._fishBodyRenderer = root.AddChild("fishBodyRenderer").Add<SpriteRenderer>(board.body);
    view._spawnArea = AddTrigger(root.AddChild("spawnArea").SetActive(false), OutlineOf(board.body));
    view._scaleContainer = root.AddChild("scaleContainer");
    view._mouthPosition = root.AddChild("mouthPosition").SetLocalPosition(board.body.Point("mouth"));
    view._ouchVisual = root.AddChild("ouchVisual").Add<SpriteRenderer>(Sprite::Load("kitchen/ouch"));
    view._particleSystem =
        root.AddChild("particleSystem").Add<ParticleEmitter>(PuffOfSmoke(board.body.Bounds().Size() * 0.6f));
    view._orientation = FishCookingView::GridDirection::Vertical;
    view._gridOffset = board.gridOffset;
    LayScales(view, board);
}

void KitchenBuilder::LayScales(FishCookingView& view, const Board& board) {
    const std::vector<Vec2> points = view.CalculatePositions();

    // Each parasite takes the place of a scale in its own stretch of the fish.
    std::vector<ScaleType> types(points.size(), ScaleType::Default);
    // Adding the variant gives two boards of one species different scatterings even when their
    // grids have equally many points.
    RandomStream scatter(board.seed + points.size());
    // With 40 points and 3 parasites a stretch is 13: the parasites fall within 0-12, 13-25 and
    // 26-38, and point 39 stays a plain scale. The max avoids dividing by zero on a fish without
    // parasites. With more parasites than points the stretch is 0, and none are placed.
    const std::size_t stretch = points.size() / std::max<std::size_t>(board.parasites.size(), 1);
    for (std::size_t i = 0; stretch > 0 && i < board.parasites.size(); ++i)
        types[i * stretch + scatter.Index(stretch)] = board.parasites[i];

    // From the tail to the head, so that every scale's free edge lies on top of the next.
    for (std::size_t i = points.size(); i-- > 0;) {
        Object& scale = view._scaleContainer->AddChild("scale");
        scale.SetPosition(points[i]).SetRotation(view.CalculateRotation(points[i]));
        // Scales are stored in building order, so the first one stored belongs to the last point
        // of the grid.
        view._scales.emplace_back(BuildScale(scale, types[i], board.scale));
    }
}

// A parasite is a scale with another picture: it gets the same component and the same round
// trigger. Only a worm also receives animation frames.
ScaleController& KitchenBuilder::BuildScale(Object& root, ScaleType type, Sprite plainScale) {
    auto& scale = root.Add<ScaleController>();
    scale._scaleType = type;
    scale._renderer = root.Add<SpriteRenderer>(PictureOf(type, plainScale));
    scale._collider = AddTrigger(root, Circle{SCALE_RADIUS});
    if (type == ScaleType::Worm) {
        scale._wormSprites = LoadFrames("kitchen/worm", 4);
        scale._wormAnimSpeed = 0.125f;
    }
    return scale;
}
