/*
 * Plays the game with random touches, waits and device events, then leads it back to the deck by
 * ordinary moves. PlayAtRandom calls Act until enough frames have passed, and Act picks one action
 * by a weighted roll. Touches and waits go through Touch and Run, which launch the game if it is
 * not running and count the frames. Recover repairs the device and takes one step back at a time
 * until the joystick moves the cook. The choices come from one seeded generator, and Remember
 * keeps the latest actions for the failure messages.
 */
#include "Soak/RandomPlay.h"

#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/UI/Items/UI_Joystick.h"
#include "Playtest/Sight.h"
#include "Playthrough/Moves/AdMoves.h"
#include "Playthrough/Moves/CookingMoves.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Playthrough/Moves/TradingMoves.h"
#include "Playthrough/Moves/TutorialMoves.h"

#include <fmt/ranges.h>

namespace {

// The buttons that end or dismiss what is in front of the deck, most decisive first.
constexpr std::array<std::string_view, 14> WAYS_BACK{"ConsentForm/btnAccept",
                                                     "Disconnect_Popup/reconnectButton",
                                                     "AdOverlay/btnClose",
                                                     "ClaimReward_Popup/claimBtn",
                                                     "Reward_Popup/btnClaim",
                                                     "DailyReward_Popup/btnClose",
                                                     "BackToBoat_Popup/btnBack",
                                                     "btnClose",
                                                     "closeBtn",
                                                     "closeButton",
                                                     "btnBack",
                                                     "btnStay",
                                                     "btnNextQuest",
                                                     "btnStartTutorial"};

constexpr int RECOVERY_ATTEMPTS = 40;
constexpr std::size_t REMEMBERED_ACTIONS = 40;

} // namespace

// The seed goes to the game's settings as well as to the player's choices. The capture of standard
// output that starts here has to be ended by TearDown.
RandomPlay::RandomPlay(std::uint64_t seed) : _seed(seed), _random(seed) {
    settings.seed = seed;
    testing::internal::CaptureStdout();
}

void RandomPlay::TearDown() {
    // The test's own reports were taken with the game's output, and go on to where they belong.
    const std::string printed = testing::internal::GetCapturedStdout();
    std::cout << printed << std::flush;
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("Error in event handler: "))) << Replay();
    // Ads that this player makes fail are reported as they fail; nothing else may be.
    std::vector<std::string> errors = log.TakeErrors();
    // Lines with either of these texts are dropped before the check, so one error of another kind
    // is enough to fail the test.
    std::erase_if(errors, [](const std::string& line) {
        return line.find("failed to load") != std::string::npos || line.find("Error Code: ") != std::string::npos;
    });
    EXPECT_THAT(errors, testing::IsEmpty()) << Replay();
    GameTest::TearDown();
}

PlayerData RandomPlay::AdvancedPlayer(std::uint64_t seed) {
    PlayerData player = ReturningPlayer();
    // The seed varies the purse between 4000 and 10000 pearls: seed 1 gives 5000, and seed 7 gives
    // 4000 again.
    player.pearls = 4000 + static_cast<int>(seed % 7) * 1000;
    player.lineLevel = 3;
    player.hookLevel = 2;
    player.knifeLevel = 3;
    player.bagLevel = 2;
    for (const char* fish : {"fish_01", "fish_02", "fish_05", "fish_09"})
        player.AddFishToBag(fish);
    player.AddCookedMeat("fish_03", 4);
    player.currentQuestIndex = 2;
    player.currentCustomerIndex = 3;
    player.lastDailyClaimTime = "2026-02-27";
    player.dailyLoginDayIndex = 2;
    return player;
}

void RandomPlay::PlayAtRandom(float minutes) {
    // The goal is counted in played frames, not in real time. An action that has begun is
    // finished, so play can run somewhat past it.
    const long frames = _frames + std::lround(minutes * 60 / FRAME);
    while (_frames < frames)
        Act();
}

void RandomPlay::Recover() {
    if (!IsRunning())
        Launch();
    // Ads fill quickly from here on and the network is up, so that a failure to get back is not
    // the doing of an earlier UpsetAds or ToggleNetwork.
    Foreground();
    SetNetwork(true);
    HouseAds().hasFill = true;
    HouseAds().loadSeconds = 0.3f;

    std::string lastFailure;
    for (int attempt = 0; attempt < RECOVERY_ATTEMPTS; ++attempt) {
        // A move that fails costs one attempt and no more, since the next attempt looks at the
        // screen afresh and may choose another way. Only the last failure is kept for the report.
        try {
            // A move that failed may have left the finger down.
            if (Pointer::IsPressed())
                Release();
            if (IsBackOnDeck())
                return;
            TakeOneWayBack();
        } catch (const PlaytestError& failure) {
            lastFailure = failure.what();
        }
    }
    Shot("stuck");
    FAIL() << "ordinary play does not lead back to the deck from state " << NameOf(State()) << ", popups ["
           << fmt::format("{}", fmt::join(Popups(), ", ")) << "], new player " << Player().isNewPlayer
           << "; last failure: " << lastFailure << Replay();
}

bool RandomPlay::IsBackOnDeck() {
    if (Player().isNewPlayer || State() != GameState::Idle || !JoystickAnswers())
        return false;
    // The stick has to move the cook, not merely take the touch.
    const float before = BoatController::Instance->GetCharacterLocalX();
    // The cook is steered toward zero: left from x = 2, right from x = -2 or from zero itself.
    const float way = before > 0 ? -1.0f : 1.0f;
    for (int frame = 0; frame < 30; ++frame)
        Moves::Steer(*this, {way, 0});
    Release();
    // Thirty frames of steering must shift the cook by more than 0.1, in either direction.
    return std::abs(BoatController::Instance->GetCharacterLocalX() - before) > 0.1f;
}

std::string RandomPlay::Replay() const {
    return fmt::format("\nseed {}, last actions:\n  {}", _seed, fmt::join(_recent, "\n  "));
}

// Looks up what a touch on the middle of the stick would hit, so a popup that covers the stick
// makes this false.
bool RandomPlay::JoystickAnswers() const {
    return Find("joystick/background") &&
           PointerTarget::At(MiddleOf("joystick/background")) == UI_Joystick::Instance.Get();
}

void RandomPlay::TakeOneWayBack() {
    Moves::CloseAd(*this);
    // An ad is dealt with before anything else, then at most one button is tapped. Returning after
    // that tap lets Recover check the deck again before the next step. The game's state matters
    // only when no button can be tapped.
    for (const std::string_view button : WAYS_BACK)
        if (IsTappable(button)) {
            Remember(fmt::format("on the way back, tap {}", Sight::PathOf(Get(button))));
            TapWhenReady(button);
            Wait(0.7f);
            return;
        }
    switch (State()) {
    case GameState::Fishing:
        // A new player catches a fish before reeling in; others reel in at once.
        if (Player().isNewPlayer)
            Moves::CatchFish(*this);
        Moves::ReelIn(*this);
        return;
    case GameState::Scaling:
    case GameState::Grilling: Moves::CookWholeBag(*this); return;
    case GameState::Trading:
        Moves::FeedCustomers(*this);
        Moves::LeaveTrading(*this);
        return;
    case GameState::Idle: break;
    }
    // A returning player who is idle with nothing to dismiss has no move to make, so time is left
    // to pass.
    if (!Player().isNewPlayer) {
        Wait(1);
        return;
    }
    // From here on a new player is led through the tutorial, and the order of the checks picks the
    // lesson. Visible hints for upgrading and fishing come before the contents of the bag, and
    // meat comes before fish: with both in the bag, trading is next, not cooking.
    if (Find("tutUpgradeHint") || IsOpen("Upgrade_Popup"))
        Moves::LearnUpgrading(*this);
    else if (Find("tutFishingHint"))
        // The lesson asks for a cast of its own, even with fish in the bag already.
        CastOnce();
    else if (Player().GetMeatCount() > 0)
        Moves::LearnTrading(*this);
    else if (Player().GetFishCount() > 0)
        Moves::LearnCooking(*this);
    else if (Find("tutJoystickHint"))
        Moves::LearnFishing(*this);
    else if (Find("joystick/background"))
        // The lesson waits, without a hint, for the cook to stand at the fishing spot again.
        Moves::WalkTo(*this, InteractionZoneType::Fishing);
    else
        Wait(1);
}

void RandomPlay::CastOnce() {
    Moves::Dive(*this);
    Moves::Steer(*this, {1, 0});
    Moves::CatchFish(*this);
    Moves::ReelIn(*this);
}

// One thing a player or the device does, with the odds of each.
void RandomPlay::Act() {
    // The limits add up, out of 1000: 42% taps on buttons, 14% taps anywhere, 16% drags, 21%
    // waits, 2% trips to the background, 1.5% each for clock, network and ads, and 0.5% restarts.
    // A roll of 600 is a drag.
    const int roll = Between(0, 999);
    if (roll < 420)
        TapLiveButton(Between(0, 9) == 0);
    else if (roll < 560)
        TapAnywhere();
    else if (roll < 720)
        DragAnywhere();
    else if (roll < 930)
        Pause(static_cast<float>(Between(1, 300)) / 100);
    else if (roll < 950)
        Lifecycle();
    else if (roll < 965)
        MoveClock();
    else if (roll < 980)
        ToggleNetwork();
    else if (roll < 995)
        UpsetAds();
    else
        Relaunch();
}

void RandomPlay::TapLiveButton(bool twice) {
    std::vector<Object*> live;
    for (Object* object : Sight::ActiveObjects())
        if (object->Find<Button>() && IsTappable(*object))
            live.push_back(object);
    // With no button there is nothing to pick from, and the short wait still moves the frame count
    // on.
    if (live.empty())
        return Pause(0.2f);
    const Object& button = *live[static_cast<std::size_t>(Between(0, static_cast<int>(live.size()) - 1))];
    Remember(fmt::format("tap {}{}", Sight::PathOf(button), twice ? " twice" : ""));
    // The path and the middle are read before the first touch, which may move or remove the
    // button. A second tap lands on the same point whatever is there by then.
    const Vec2 middle = Sight::BoxOf(button).Center();
    for (int time = 0; time < (twice ? 2 : 1); ++time) {
        Touch(PointerEvent::Kind::Press, middle);
        Touch(PointerEvent::Kind::Release, middle);
    }
}

void RandomPlay::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Remember(fmt::format("press {} {}", point.x, point.y));
    Touch(PointerEvent::Kind::Press, point);
    Touch(PointerEvent::Kind::Release, point);
}

// Drags often start on the joystick, since that is where a player's thumb lives.
void RandomPlay::DragAnywhere() {
    // The stick can be looked up only while the game runs; otherwise the drag goes between two
    // random points.
    const bool onStick = Between(0, 1) == 0 && IsRunning() && Find("joystick/background");
    const Vec2 from = onStick ? MiddleOf("joystick/background") : AnyPoint();
    const Vec2 to = onStick
                        ? from + Vec2{static_cast<float>(Between(-200, 200)), static_cast<float>(Between(-200, 200))}
                        : AnyPoint();
    const int frames = Between(1, 240);
    Remember(fmt::format("drag {} {} to {} {} in {} frames", from.x, from.y, to.x, to.y, frames));
    Touch(PointerEvent::Kind::Press, from);
    // The last step has a fraction of exactly 1, so the finger reaches `to` before it lifts. In
    // four frames it passes a quarter, half and three quarters of the way.
    for (int frame = 1; frame <= frames; ++frame)
        Touch(PointerEvent::Kind::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Touch(PointerEvent::Kind::Release, to);
}

void RandomPlay::Pause(float seconds) {
    Remember(fmt::format("wait {}", seconds));
    Run(seconds);
}

void RandomPlay::Lifecycle() {
    const float away = static_cast<float>(Between(0, 600)) / 100;
    Remember(fmt::format("background for {} s", away));
    // The game has to be running before it can be sent away. Run then lets up to six seconds pass
    // in the background.
    if (!IsRunning())
        Launch();
    Background();
    Run(away);
    Foreground();
}

// Days ahead as often as hours, and now and then back: players set their clocks by hand.
void RandomPlay::MoveClock() {
    // One time in four the clock goes back, by up to two days. Otherwise it goes ahead by 1 to 12
    // hours or by 1 to 9 days.
    const int hours = Between(0, 3) == 0 ? -Between(1, 48) : Between(1, 2) == 1 ? Between(1, 12) : 24 * Between(1, 9);
    Remember(fmt::format("clock {:+} h", hours));
    SetClock(Clock() + std::chrono::hours{hours});
    Pause(0.1f);
}

void RandomPlay::ToggleNetwork() {
    _networkUp = !_networkUp;
    Remember(_networkUp ? "network on" : "network off");
    SetNetwork(_networkUp);
}

// Fills that arrive late, or never.
void RandomPlay::UpsetAds() {
    if (!IsRunning())
        return;
    // Two times in three an ad fills, after 0.05 to 12 seconds.
    HouseAds().hasFill = Between(0, 2) != 0;
    HouseAds().loadSeconds = static_cast<float>(Between(5, 1200)) / 100;
    Remember(fmt::format("ads fill {} after {} s", HouseAds().hasFill, HouseAds().loadSeconds));
}

void RandomPlay::Relaunch() {
    Remember("restart");
    // The finger is lifted while the old run can still take the release.
    if (IsRunning() && Pointer::IsPressed())
        Release();
    Restart();
    // The field is reset together with the device, or the next ToggleNetwork would switch to the
    // state it is already in.
    _networkUp = true;
    SetNetwork(true);
}

// A touch, even one that lands while the app is away: the driver forwards it all the same.
void RandomPlay::Touch(PointerEvent::Kind kind, Vec2 point) {
    if (!IsRunning())
        Launch();
    switch (kind) {
    case PointerEvent::Kind::Press: Press(point); break;
    case PointerEvent::Kind::Move: Move(point); break;
    case PointerEvent::Kind::Release: Release(); break;
    }
    ++_frames;
}

void RandomPlay::Run(float seconds) {
    if (!IsRunning())
        Launch();
    Wait(seconds);
    // A wait too short to round to a frame, such as the zero seconds that Lifecycle may draw,
    // still counts as one.
    _frames += std::max(std::lround(seconds / FRAME), 1L);
}

Vec2 RandomPlay::AnyPoint() {
    const Vec2 screen = settings.options.screenSize;
    // Points are whole pixels inside the screen: a width of 1920 gives 0 to 1919.
    return {static_cast<float>(Between(0, static_cast<int>(screen.x) - 1)),
            static_cast<float>(Between(0, static_cast<int>(screen.y) - 1))};
}

// Both ends are included, and `low` must not exceed `high`.
int RandomPlay::Between(int low, int high) {
    return std::uniform_int_distribution(low, high)(_random);
}

void RandomPlay::Remember(std::string action) {
    // The time is that of the frames played so far, not of the game's clock, which MoveClock
    // changes.
    _recent.push_back(fmt::format("{:.1f} s: {}", static_cast<float>(_frames) * FRAME, std::move(action)));
    if (_recent.size() > REMEMBERED_ACTIONS)
        _recent.pop_front();
}
