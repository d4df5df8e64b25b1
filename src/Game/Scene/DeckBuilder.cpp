/*
 * Builds the deck scene from deck.json: the scenery, then the boat with its zones and labels, then
 * the cook, the camera and the rod. The cook and the rod hang on the hull, so the boat must come
 * first. Along the way the references and settings that the boat controller and the gameplay
 * manager work with are written straight into their fields. The object at the rod's tip is handed
 * back to the caller.
 */
#include "Game/Scene/DeckBuilder.h"

#include "Game/Gameplay/AudioVolumeController.h"
#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Scene/Drifter.h"
#include "Game/UI/Anim/BlinkEffect.h"
#include "Game/UI/Anim/CloudAnim.h"
#include "Game/UI/Skin.h"
#include "Game/Utils/Data/GameContent.h"

namespace {

namespace Order {
// Lower numbers lie further back. The cook is behind the hull and the rod in front of it, while
// labels and whatever floats overhead come before them all. Wave rows are not listed, since each
// takes its order from the table and has to be fitted between these numbers there.
constexpr int SKY = -950;
constexpr int SUN = -940;
constexpr int CLOUDS = -930;
constexpr int ISLANDS = -880;
constexpr int GULLS = -870;
constexpr int GLINTS = -690;
constexpr int FITTINGS = -340;
constexpr int SMOKE = -335;
constexpr int COOK = -330;
constexpr int HULL = -320;
constexpr int ROD = -310;
constexpr int LABELS = -120;
constexpr int OVERHEAD = -110;
} // namespace Order

// Centred on zero, so the scenery reaches from -24 to 24.
constexpr float WORLD_WIDTH = 48;
constexpr float WATER_LINE = -1.7f;
constexpr float SKY_TOP = 5;
constexpr Range CLOUD_PASS_DURATION{35, 60};

SpriteRenderer& AddPicture(Object& parent, std::string name, Sprite sprite, int order, Vec2 position = {}) {
    return parent.AddChild(std::move(name)).SetLocalPosition(position).Add<SpriteRenderer>(sprite, order);
}

SpriteRenderer& AddPicture(Object& parent, std::string name, const ContentValue& row, int order) {
    SpriteRenderer& picture = AddPicture(parent, std::move(name), row["picture"].Picture(), order, row["at"].Vector());
    // A row without a scale keeps its natural size.
    picture.Host().SetScale(row["scale"].Or(1.0f).Float(0));
    return picture;
}

// The stem and each ending are joined into a name: "cook" with "_blink" loads deck/cook_blink.
// Frames play in the order of the endings, and an ending may be repeated.
std::vector<Sprite> Frames(std::string_view stem, std::initializer_list<std::string_view> endings) {
    std::vector<Sprite> frames;
    for (const std::string_view ending : endings)
        frames.push_back(Sprite::Load(fmt::format("deck/{}{}", stem, ending)));
    return frames;
}

void BuildSky(Object& scenery, const ContentValue& table) {
    const Sprite sky = Sprite::Load("deck/sky");
    const Rect band{{-WORLD_WIDTH / 2, WATER_LINE}, {WORLD_WIDTH / 2, SKY_TOP}};
    // Stretches the picture to the band whatever its own size: 48 units wide and 6.7 high, from
    // the water line at -1.7 up to 5, with its centre at 1.65.
    AddPicture(scenery, "sky", sky, Order::SKY, band.Center()).Host().SetScale(band.Size() / sky.Bounds().Size());

    // Starts at one end of the swing, so that the yoyo tween to 6 rocks the sun evenly about
    // upright.
    Object& sun = AddPicture(scenery, "sun", table["sun"], Order::SUN).Host().SetRotation(-6);
    Tween::Rotation(sun, 6, 4, Ease::InOutSine).Loop(Cycle::Yoyo);

    for (const ContentValue& row : table["islands"].Items())
        AddPicture(scenery, "island", row, Order::ISLANDS);
}

// Clouds are interface pictures on a canvas, which measures in pixels. The canvas is shrunk by the
// pixels per unit, and positions and drift are multiplied by the same number, so the table can
// stay in world units: an x of 3 ends up 3 units from the centre.
void BuildClouds(Object& scenery, const ContentValue& rows) {
    Object& canvas = scenery.AddChild("clouds").SetScale(1 / Sprite::PIXELS_PER_UNIT);
    canvas.Add<Canvas>(Order::CLOUDS);
    for (const ContentValue& row : rows.Items()) {
        const Vec2 at = row["at"].Vector() * Sprite::PIXELS_PER_UNIT;
        Object& cloud = Skin::Picture(canvas, "cloud", row["picture"].Picture().Key(), {at.x, at.y}).Host();
        cloud.Add<CloudAnim>(CloudAnim::MoveDirection::Right, row["drift"].Float(0) * Sprite::PIXELS_PER_UNIT,
                             CLOUD_PASS_DURATION);
    }
}

Drifter& AddDrifter(Object& object, const ContentValue& row, float span) {
    auto& drifter = object.Add<Drifter>();
    drifter.span = span;
    // Has no lower bound, unlike the bobbing values, because a negative speed is allowed.
    drifter.speed = row["speed"].Float();
    drifter.bobHeight = row["bobHeight"].Float(0);
    drifter.bobSpeed = row["bobSpeed"].Float(0);
    return drifter;
}

void BuildGull(Object& scenery, const ContentValue& row) {
    SpriteRenderer& gull = AddPicture(scenery, "gull", row, Order::GULLS);
    // The sign of the speed decides which way the gull faces.
    gull.flipX = AddDrifter(gull.Host(), row, WORLD_WIDTH).speed > 0;
    // The two states name each other as successor, so the gull alternates for ever: 13 frames of
    // 0.08 seconds make 1.04 seconds of flapping, then it glides for the row's own time.
    gull.Host().Add<Animator>().states = {
        {"flap", Frames("gull_", {"1", "2", "3", "4", "3", "2", "1", "2", "3", "4", "3", "2", "1"}), 0.08f, "glide"},
        {"glide", Frames("gull_", {"2"}), row["glideTime"].Float(0.1f), "flap"}};
}

// The row is made of equal pictures side by side and drifts with a span of one picture's width, a
// shift after which the pattern looks the same.
void BuildWaveRow(Object& scenery, const ContentValue& row) {
    const Sprite wave = row["picture"].Picture();
    const float width = wave.Bounds().Size().x;
    Object& waves = scenery.AddChild("waves").SetLocalY(row["y"].Float());
    AddDrifter(waves, row, width);
    // Rounded up so that the tiles pass both edges. With a picture 10 wide, 24 / 10 gives 3, and
    // the seven tiles from -3 to 3 reach from -35 to 35, well beyond the 24 needed.
    const int reach = static_cast<int>(std::ceil(WORLD_WIDTH / 2 / width));
    for (int i = -reach; i <= reach; ++i)
        AddPicture(waves, "wave", wave, row["order"].Int(), {static_cast<float>(i) * width, 0});
}

void BuildScenery(Object& world, const ContentValue& table) {
    Object& scenery = world.AddChild("Scenery");
    BuildSky(scenery, table);
    BuildClouds(scenery, table["clouds"]);
    for (const ContentValue& row : table["gulls"].Items())
        BuildGull(scenery, row);
    for (const ContentValue& row : table["waves"].Items())
        BuildWaveRow(scenery, row);
    for (const ContentValue& at : table["glints"].Items()) {
        Object& glint = AddPicture(scenery, "glint", Sprite::Load("ui/sparkle"), Order::GLINTS, at.Vector()).Host();
        glint.SetScale(0.4f).Add<BlinkEffect>(0.8f, 1.6f);
    }
}

void BuildChimneySmoke(Object& hull) {
    const ParticleStyle puffs{.sprite = Sprite::Load("kitchen/smoke"),
                              .rate = 1.6f,
                              .lifetime = {1.6f, 2.2f},
                              .speed = {0.35f, 0.5f},
                              .direction = {60, 85},
                              .gravity = {0.25f, 0},
                              .rotation = {0, 360},
                              .spin = {-25, 25},
                              .scale = {0.14f, 0.2f},
                              .growth = 2.6f,
                              .fadeOut = 0.6f};
    // The point on the grill's picture is used as a position on the hull unchanged. That holds
    // while the grill is drawn at the hull's origin, which is where BuildBoat puts every fitting.
    Object& chimney = hull.AddChild("chimney").SetLocalPosition(Sprite::Load("deck/grill").Point("smoke"));
    chimney.Add<ParticleEmitter>(puffs, Order::SMOKE).playOnEnable = true;
}

// Returns the parent and not the picture, so the boat controller holds the object that carries the
// label's position.
Object& BuildLabel(Object& hull, std::string name, const ContentValue& row) {
    Object& label = hull.AddChild(std::move(name)).SetLocalPosition(row["at"].Vector());
    AddPicture(label, "picture", row["picture"].Picture(), Order::LABELS);
    return label;
}

// One picture per level in the order of the track, so a level's index also finds its picture.
std::vector<Sprite> PicturesOf(UpgradeType track) {
    std::vector<Sprite> pictures;
    for (const UpgradeLevelInfo& level : GameContent::Get().Track(track).levels)
        pictures.push_back(level.icon);
    return pictures;
}

} // namespace

// The camera must already be in the scene, as it is used without a check. It starts at the cook's
// x, taken from the same entry that places the cook.
Object& DeckBuilder::Build(Object& world, GameplayManager& gameplay) {
    const ContentValue table = ContentValue::Load("deck.json");
    BuildScenery(world, table["scenery"]);

    BoatController& boat = BuildBoat(world, table["boat"]);
    gameplay._boatController = boat;
    const Vec2 cookStart = table["boat"]["cookStart"].Vector();
    BuildCook(boat, gameplay, cookStart);

    gameplay._mainCamera = Scene::Find<Camera>();
    gameplay._mainCamera->Host().SetPosition({cookStart.x, 0});
    // Above the sky's gradient the background takes over.
    gameplay._mainCamera->background = table["scenery"]["skyColor"].Tint();
    return BuildRod(*boat._boatTransform, gameplay);
}

// The hull is a child of the boat's own object, and fittings, labels, smoke, cook and rod all hang
// on the hull. Whatever moves or tilts the hull therefore carries them along.
BoatController& DeckBuilder::BuildBoat(Object& world, const ContentValue& table) {
    auto& boat = world.AddChild("Boat").Add<BoatController>();
    Object& hull = boat.Host().AddChild("boatTransform");
    boat._boatTransform = hull;
    for (const ContentValue& fitting : table["fittings"].Items())
        AddPicture(hull, "fitting", fitting.Picture(), Order::FITTINGS);
    AddPicture(hull, "hull", table["hull"].Picture(), Order::HULL);
    BuildChimneySmoke(hull);

    for (const ContentValue& row : table["zones"].Items()) {
        const float from = row["minLocalX"].Float();
        // The lower edge is passed as the least value allowed for the upper one, so a zone cannot
        // be inside out.
        boat._zones.push_back({row["type"].OneOf<InteractionZoneType>({"None", "Fishing", "Cooking", "Trading"}), from,
                               row["maxLocalX"].Float(from)});
    }
    const ContentValue labels = table["labels"];
    boat._labelFishing = BuildLabel(hull, "labelFishing", labels["fishing"]);
    boat._labelCooking = BuildLabel(hull, "labelCooking", labels["cooking"]);
    boat._labelFeeding = BuildLabel(hull, "labelFeeding", labels["feeding"]);
    // From here on a missing entry keeps the default that the controller already has.
    boat._inactiveAlpha = labels["inactiveAlpha"].Or(boat._inactiveAlpha).Float(0, 1);
    boat._offScreenStartX = table["offScreenStartX"].Or(boat._offScreenStartX).Float();
    boat._minWalkX = table["minWalkX"].Or(boat._minWalkX).Float();
    // Must be read after the minimum, which serves as its lower bound.
    boat._maxWalkX = table["maxWalkX"].Or(boat._maxWalkX).Float(boat._minWalkX);
    boat._moveSpeed = table["moveSpeed"].Or(boat._moveSpeed).Float(0);
    boat._tiltFactor = table["tiltFactor"].Or(boat._tiltFactor).Float(0);
    boat._waveAmplitude = table["waveAmplitude"].Or(boat._waveAmplitude).Float(0);
    return boat;
}

void DeckBuilder::BuildCook(BoatController& boat, GameplayManager& gameplay, Vec2 start) {
    const Sprite standing = Sprite::Load("deck/cook");
    boat._charRenderer = AddPicture(*boat._boatTransform, "character", standing, Order::COOK, start);
    // Both controllers refer to the same object, so a move made by either is seen by the other.
    boat._character = gameplay._characterTransform = boat._charRenderer;
    boat._charAnimator = boat._character->Add<Animator>();
    // Idle and blink follow each other: 2.8 seconds with open eyes, then 0.14 of blinking. Walk
    // names no successor.
    boat._charAnimator->states = {{"idle", {standing}, 2.8f, "blink"},
                                  {"blink", Frames("cook", {"_blink"}), 0.14f, "idle"},
                                  {"walk", Frames("cook", {"_step_1", "", "_step_2", ""}), 0.14f}};
    boat._charWalkingAudio = AudioVolumeController::AddLoop(boat.Host(), "charWalkingAudio", "loops/footsteps", 0.55f);

    // Hangs on the hull beside the cook, not on the cook, and so does not follow by itself. It
    // starts at the head's place, and the controller gets a reference to it.
    Object& overhead = boat._boatTransform->AddChild("overhead").SetLocalPosition(start + standing.Point("head"));
    boat._overhead = overhead;
    boat._charAlertIcon =
        AddPicture(overhead, "charAlertIcon", Sprite::Load("deck/alert"), Order::OVERHEAD, {0, 0.65f});
    boat._charAlertIcon->SetActive(false);
    // Has no picture of its own yet and starts hidden; the gameplay manager is given the three
    // bubble pictures below.
    gameplay._charBubbleRenderer = AddPicture(overhead, "charBubbleRenderer", Sprite{}, Order::OVERHEAD, {0, 0.1f});
    gameplay._charBubbleRenderer->SetActive(false);
    gameplay._spriteBagFull = Sprite::Load("deck/bubble_bag_full");
    gameplay._spriteGoFishing = Sprite::Load("deck/bubble_go_fishing");
    gameplay._spriteGoCooking = Sprite::Load("deck/bubble_go_cooking");
}

// Relies on the Line track having at least one level, since the first picture is both the rod
// shown at the start and the source of the tip's position.
Object& DeckBuilder::BuildRod(Object& hull, GameplayManager& gameplay) {
    gameplay._hookSprites = PicturesOf(UpgradeType::Hook);
    gameplay._rodSprites = PicturesOf(UpgradeType::Line);
    const Sprite rod = gameplay._rodSprites.front();
    gameplay._rodRenderer =
        AddPicture(hull, "rodRenderer", rod, Order::ROD, Sprite::Load("deck/fishing_spot").Point("rod"));
    // A child of the rod, so the tip keeps its place on the rod when the hull moves.
    return gameplay._rodRenderer->Host().AddChild("rodTipPoint").SetLocalPosition(rod.Point("tip"));
}
