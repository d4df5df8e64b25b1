/*
 * Reads customers.json once and turns it into the trading station's marker points, customer
 * templates and projectile templates, all stored in the GameplayManager. ReadCustomer resolves
 * each row in advance, and the lambda it returns later builds the customer with its body, order
 * bubble and tutorial bubbles. All customers share the single splash emitter that Build creates
 * before reading them.
 */
#include "Game/Scene/MarketBuilder.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/Gameplay/CoreLoop/TradeFish/CustomerController.h"
#include "Game/Gameplay/CoreLoop/TradeFish/MeatProjectile.h"
#include "Game/Gameplay/CoreLoop/TradeFish/PearlProjectile.h"
#include "Game/Gameplay/CoreLoop/TradeFish/Submersion.h"
#include "Game/UI/Skin.h"

namespace {

// A lower order is drawn beneath a higher one: the spray covers the customer, projectiles pass
// over the spray, and the bubbles stay on top of them all.
constexpr int CUSTOMER_ORDER = -350;
constexpr int SPLASH_ORDER = -160;
constexpr int PROJECTILE_ORDER = -150;
constexpr int BUBBLE_ORDER = -120;

// The pictures are drawn larger than the close trading view has room for.
constexpr float CUSTOMER_SCALE = 0.8f;
// World units to one unit of the order bubble's layout.
constexpr float BUBBLE_SCALE = 0.005f;
constexpr int MAX_AMOUNT = 1'000'000;

// Creates an empty child that serves as a marker. The position is relative to the parent.
Object& AddPoint(Object& parent, std::string name, const ContentValue& position) {
    return parent.AddChild(std::move(name)).SetLocalPosition(position.Vector());
}

ParticleEmitter& AddSplash(Object& parent, const ContentValue& position) {
    const ParticleStyle spray{.sprite = Sprite::Load("customers/drop"),
                              .burst = 46,
                              .area = {1.4f, 0.1f},
                              .lifetime = {0.5f, 0.85f},
                              .speed = {2, 5.2f},
                              .direction = {62, 118},
                              .gravity = {0, -11},
                              .scale = {0.3f, 0.9f},
                              .fadeIn = 0};
    return AddPoint(parent, "splash", position).Add<ParticleEmitter>(spray, SPLASH_ORDER);
}

// Begins inactive, so it stays unseen until something activates it. Its order is one above the
// order bubble, which it may overlap.
SpriteRenderer& AddTutorialBubble(Object& parent, std::string name, std::string_view picture, Vec2 tail) {
    Object& bubble = parent.AddChild(std::move(name)).SetLocalPosition(tail).SetActive(false);
    return bubble.Add<SpriteRenderer>(Sprite::Load(picture), BUBBLE_ORDER + 1);
}

} // namespace

void MarketBuilder::Build(Object& world, GameplayManager& game) {
    const ContentValue table = ContentValue::Load("customers.json");
    Object& market = world.AddChild("tradingWorldContainer");
    game._tradingWorldContainer = market;
    game._meatThrowPos = AddPoint(market, "meatThrowPos", table["throwPoint"]);
    game._standPosDefault = AddPoint(market, "standPosDefault", table["standPoints"]["Default"]);
    game._standPosFly = AddPoint(market, "standPosFly", table["standPoints"]["FlyIn"]);
    game._standPosRise = AddPoint(market, "standPosRise", table["standPoints"]["RiseIn"]);

    // Has to exist before the customers are read, since each template keeps a reference to it.
    ParticleEmitter& splash = AddSplash(market, table["splashPoint"]);
    for (const ContentValue& row : table["customers"].Items(1))
        game._customerSequence.push_back(ReadCustomer(row, splash));

    game._defaultMeatVisual = table["defaultMeat"].Picture();
    // The renderer starts with an empty sprite, as the template itself does not decide which meat
    // is thrown.
    game._meatProjectilePrefab = {"MeatProjectile", [](Object& root) -> MeatProjectile& {
                                      auto& meat = root.Add<MeatProjectile>();
                                      meat._renderer = root.Add<SpriteRenderer>(Sprite{}, PROJECTILE_ORDER);
                                      return meat;
                                  }};
    // The picture sits on a child so that the 0.6 scale affects it alone, leaving the projectile's
    // root at its own scale.
    game._pearlProjectilePrefab = {"PearlProjectile", [](Object& root) -> PearlProjectile& {
                                       Object& picture = root.AddChild("picture").SetScale(0.6f);
                                       picture.Add<SpriteRenderer>(Sprite::Load("ui/pearl"), PROJECTILE_ORDER);
                                       return root.Add<PearlProjectile>();
                                   }};
}

// Every value is read here instead of inside the lambda, so the row is consulted once, while the
// market is built, and not at each customer's arrival.
Template<CustomerController> MarketBuilder::ReadCustomer(const ContentValue& row, Ref<ParticleEmitter> splash) {
    const Sprite picture = row["picture"].Picture();
    const Vec2 lift{0, row["lift"].Or(0.0f).Float()};
    // The body is shrunk and then raised, so the mouth point has to go through the same steps. A
    // mouth at (0.5, 1.5) with a lift of 0.2 ends up at (0.4, 1.4).
    const Vec2 mouth = lift + picture.Point("mouth") * CUSTOMER_SCALE;
    const auto entrance = row["entrance"].OneOf<CustomerEntranceType>({"Default", "FlyIn", "RiseIn"});
    const int order = row["meat"].Int(1, MAX_AMOUNT);
    const int pearls = row["pearls"].Int(0, MAX_AMOUNT);
    const float bob = row["bob"].Or(0.12f).Float(0);

    // Captures copies, among them the reference to the splash, because the lambda runs long after
    // ReadCustomer has returned.
    return {row["name"].String(), [=](Object& root) -> CustomerController& {
                auto& customer = root.Add<CustomerController>();
                customer.entranceType = entrance;
                customer._fixedMeatRequired = order;
                customer._pearlRewardAmount = pearls;
                customer._floatDistance = bob;
                customer._mouthOffset = mouth;
                customer._visualRoot = root.AddChild("visualRoot");

                // Lift and scale go on the body and not on visualRoot. That leaves visualRoot's
                // own transform free of them, and the mouth offset above already accounts for
                // both.
                Object& body = customer._visualRoot->AddChild("body").SetLocalPosition(lift).SetScale(CUSTOMER_SCALE);
                body.Add<Submersion>(body.Add<SpriteRenderer>(picture, CUSTOMER_ORDER), *splash);
                AddOrderBubble(customer);
                AddTutorialBubbles(customer);
                return customer;
            }};
}

// The layout is in units of 0.005, so the 330 by 140 bubble measures 1.65 by 0.7 in the customer's
// space.
void MarketBuilder::AddOrderBubble(CustomerController& customer) {
    Object& bubble = Skin::Group(customer, "bubbleCanvas", {0, 1.65f}, {330, 140}).SetScale(BUBBLE_SCALE);
    bubble.Add<Canvas>(BUBBLE_ORDER);
    customer._bubbleCanvas = bubble.Add<CanvasGroup>();
    Skin::Layer(bubble, "speech").Add<Image>(Sprite::Load("ui/speech"));
    Skin::Picture(bubble, "tail", "ui/speech_tail", {0, -8, Anchor::BOTTOM});
    Skin::Picture(bubble, "meat", "ui/icon_meat", {-104, 2});
    customer._txtAmount = Skin::Text(bubble, "txtAmount", "", {44, 26}, {190, 56}, Skin::DarkText(50));
    customer._needFillImage = Skin::ProgressBar(bubble, "needFillImage", Skin::BarColor::Green, {44, -24}, {190, 44});
}

void MarketBuilder::AddTutorialBubbles(CustomerController& customer) {
    // Hangs from the customer itself, beside visualRoot, so neither the lift nor movement of
    // visualRoot reaches it. The scale also shrinks the offsets below: (0.4, 2.55) becomes (0.32,
    // 2.04).
    Object& bubbles = customer.Host().AddChild("tutorialBubbles").SetScale(CUSTOMER_SCALE);
    customer._tutorialBubbleText =
        AddTutorialBubble(bubbles, "tutorialBubbleText", "customers/bubble_hungry", {0.4f, 2.55f});
    customer._tutorialBubbleMeat =
        AddTutorialBubble(bubbles, "tutorialBubbleMeat", "customers/bubble_meat", {-1.0f, 0.45f});
}
