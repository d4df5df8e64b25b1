/*
 * Drives the core loop as a state machine and holds what the fishing, cooking and trading parts
 * share. Every switch goes through ChangeState, which tidies up the old activity, adjusts the
 * joystick and camera, tells listeners and then enters the new one. Changes to the player data are
 * passed on by NotifyDataChanged. Fish data is loaded once by GetFishData into a cache that the
 * plain lookups read without waiting.
 */
#include "Game/Gameplay/CoreLoop/GameplayManager.h"

#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/Utils/Audio/MusicController.h"
#include "Game/Utils/Audio/RandomAudioPlayer.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"

#include <memory>
#include <optional>

void GameplayManager::OnCreate() {
    Scene::ClaimInstance(Instance, *this);
}

// Each subscription here needs its counterpart in OnDisable, or a disabled manager would go on
// receiving that event.
void GameplayManager::OnEnable() {
    EventBus::Subscribe(*this, &GameplayManager::OnFishCaught);
    EventBus::Subscribe(*this, &GameplayManager::OnHookRetract);
    EventBus::Subscribe(*this, &GameplayManager::OnScalingFinished);
    EventBus::Subscribe(*this, &GameplayManager::OnGrillingFinished);
    EventBus::Subscribe(*this, &GameplayManager::OnUpgradeChangeSprite);
}

void GameplayManager::OnDisable() {
    EventBus::Unsubscribe(*this, &GameplayManager::OnFishCaught);
    EventBus::Unsubscribe(*this, &GameplayManager::OnHookRetract);
    EventBus::Unsubscribe(*this, &GameplayManager::OnScalingFinished);
    EventBus::Unsubscribe(*this, &GameplayManager::OnGrillingFinished);
    EventBus::Unsubscribe(*this, &GameplayManager::OnUpgradeChangeSprite);
}

void GameplayManager::OnFirstFrame() {
    PrepareTrading();
    PrepareCooking();
    // The short delay gives listeners time to subscribe before the first figures are sent.
    Tween::Delay(*this, 0.1f, [this] { NotifyDataChanged(); });
}

// Follows the character on deck. In other states, and during a cutscene, the camera is left to the
// tweens.
void GameplayManager::OnLateFrame() {
    if (_currentState != GameState::Idle || tutCutscene)
        return;
    Object& camera = _mainCamera->Host();
    const Vec2 position = camera.Position();
    const float target = std::clamp(_boatController->GetCharacterLocalX(), -_camLimitX, _camLimitX);
    // Covers a share of the remaining distance each frame: a delta of 0.02 with a speed of 5 moves
    // a tenth of the way. Height is kept as it is, because MoveCameraFor tweens it.
    camera.SetPosition({Lerp(position.x, target, Time::Delta() * _camFollowSpeed), position.y});
}

// Asking for the current state does nothing, so an activity is not restarted by accident.
void GameplayManager::ChangeState(GameState newState) {
    if (newState == _currentState)
        return;
    // The cleanup has to look at the old state, so it comes before _currentState is overwritten.
    if (newState == GameState::Idle && (_currentState == GameState::Scaling || _currentState == GameState::Grilling))
        CleanUpCooking();
    if (newState == GameState::Idle && _currentState == GameState::Trading)
        CleanUpTrading();

    Log::Info("<color=orange>[Gameplay] ChangeState: {0} ---> {1}</color>", NameOf(_currentState), NameOf(newState));
    // Set before the steps below, since code that they reach, such as ShowCharacterBubble, reads
    // the current state.
    _currentState = newState;
    if (Gameplay_Screen::Instance)
        Gameplay_Screen::Instance->SetupJoystickForState(newState);
    MoveCameraFor(newState);
    PreloadBagImages();
    EventBus::Publish(OnGameStateChangedEvent{newState});
    Enter(newState);
}

void GameplayManager::Enter(GameState state) {
    RandomAudioPlayer& ambience = *RandomAudioPlayer::Instance;
    switch (state) {
    case GameState::Idle:
        ambience.PlayAll();
        // Also run when coming from fishing or trading, so the deck is entered without a cooking
        // scene whatever came before.
        CleanUpCooking();
        MusicController::PlayMusic(MusicType::AboveSea_Music);
        if (IsBagFull())
            ShowCharacterBubble(_spriteBagFull);
        break;
    case GameState::Fishing:
        MusicController::PlayMusic(MusicType::BelowSea_Music);
        ambience.StopAllWithFade();
        EnterFishing();
        break;
    case GameState::Scaling:
        ambience.StopAllWithFade();
        EnterScaling();
        break;
    case GameState::Grilling:
        ambience.StopAllWithFade();
        EnterGrilling();
        break;
    // Ambience and music are left as they were, so the deck's sound carries on while feeding.
    case GameState::Trading: EnterTrading(); break;
    }
}

// Scaling and grilling only have their running tweens stopped; the camera is framed later by
// FrameCookingFish. Idle returns the height but not x, which OnLateFrame steers.
void GameplayManager::MoveCameraFor(GameState state) {
    StopCameraTweens();
    if (state == GameState::Idle) {
        Tween::CameraSize(_mainCamera, _camIdleSize, _camTweenDuration);
        Tween::Y(_mainCamera, 0, _camTweenDuration);
    } else if (state == GameState::Fishing) {
        Tween::CameraSize(_mainCamera, _camFishingSize, _camTweenDuration);
    } else if (state == GameState::Trading) {
        Tween::CameraSize(_mainCamera, _camTradingSize, _camTweenDuration);
        Tween::Position(_mainCamera, {_camTradingPosX, 0}, _camTweenDuration);
    }
}

// Tweens may be tied to the camera or to its host object, so both are stopped. One left running
// would pull against the next movement.
void GameplayManager::StopCameraTweens() {
    Tween::StopAll(_mainCamera);
    Tween::StopAll(_mainCamera->Host());
}

void GameplayManager::Tutorial_ZoomCamera(float size, float duration, Action onComplete) {
    Tween::CameraSize(_mainCamera, size, duration, Ease::InOutQuad).OnComplete(*this, std::move(onComplete));
}

// While the state is Idle, OnLateFrame also sets x, so there the move only holds if tutCutscene is
// set.
void GameplayManager::Tutorial_MoveCamera(float posX, float duration, Action onComplete) {
    Tween::X(_mainCamera, posX, duration).OnComplete(*this, std::move(onComplete));
}

void GameplayManager::ShowCharacterBubble(Sprite sprite) {
    // The earlier bubble's sequence would otherwise fade and hide the new one.
    _bubbleSequence.Stop();
    SoundController::PlaySound(SoundType::Character_Hmm);
    _charBubbleRenderer->sprite = sprite;
    // Full white also restores the alpha that the last fade took down to 0.
    _charBubbleRenderer->color = Color::White();
    // The trading view is zoomed in: there the bubble keeps the size that it has on the deck, and sits over the hat,
    // out of the way of the counters at the top.
    const bool isZoomedIn = _currentState == GameState::Trading;
    // A view half as large shows things twice as big, so the scale follows the ratio: a trading
    // size of 3 against an idle size of 6 gives 0.5.
    const float size = isZoomedIn ? _camTradingSize / _camIdleSize : 1;
    _charBubbleRenderer->Host().SetActive(true).SetScale(0).SetLocalPosition(isZoomedIn ? Vec2{0.3f, -0.45f}
                                                                                        : Vec2{0, 0.1f});
    _bubbleSequence = Sequence(*this)
                          .Then(Tween::Scale(_charBubbleRenderer, size, 0.3f, Ease::OutBack))
                          .Wait(1.5f)
                          .Then(Tween::Alpha(_charBubbleRenderer, 0, 0.5f))
                          .OnComplete(*this, [this] { _charBubbleRenderer->SetActive(false); });
}

// To be called after a change to the player data. It sends current totals rather than differences,
// so an extra call does no harm to the figures.
void GameplayManager::NotifyDataChanged() {
    const PlayerData& player = Player();
    ShowTackle(player.hookLevel, player.lineLevel);
    EventBus::Publish(OnCurrencyChangedEvent{player.pearls});
    EventBus::Publish(OnInventoryChangedEvent{player.GetFishCount(), player.GetMeatCount(), BagCapacity()});
}

int GameplayManager::BagCapacity() const {
    return GetMaxBagCapacity(Player().Level(UpgradeType::Bag));
}

void GameplayManager::OnUpgradeChangeSprite(const OnUpgradeEvent& event) {
    ShowTackle(event.currentHookLevel, event.currentLineLevel);
}

void GameplayManager::ShowTackle(int hookLevel, int lineLevel) {
    if (_hookRenderer)
        _hookRenderer->sprite = EntryForLevel(_hookSprites, hookLevel);
    // The rod's picture goes by the line level; there is no separate rod level here.
    _rodRenderer->sprite = EntryForLevel(_rodSprites, lineLevel);
}

// Can be awaited, given a callback, or both. The callback gets a null pointer if loading fails, so
// it has to check. The id is taken by value because the routine may outlive the caller's string.
Routine GameplayManager::GetFishData(std::string fishId, FishDataCallback onLoaded) {
    const FishData* fish = CachedFishData(fishId);
    if (!fish) {
        // Shared, because whoever awaits this routine may be stopped before the answer comes.
        const auto answer = std::make_shared<std::optional<const FishData*>>();
        Assets::LoadAsync<FishData>(*this, fishId, [answer](const FishData* loaded) { *answer = loaded; });
        // The optional tells "no answer yet" from "answered with null", so a failed load ends the
        // wait as well.
        co_await Until{[&answer] { return answer->has_value(); }};
        fish = answer->value_or(nullptr);
        // Only a success is cached, so a failed fish is tried again at the next request.
        if (fish)
            _fishDataCache[fishId] = fish;
        else
            Log::Error("[Gameplay] Cannot load the fish \"{}\".", fishId);
    }
    if (onLoaded)
        onLoaded(fish);
}

// Null means that the fish has not been loaded yet or could not be; it does not start a load.
const FishData* GameplayManager::CachedFishData(std::string_view fishId) const {
    const auto entry = _fishDataCache.find(fishId);
    return entry == _fishDataCache.end() ? nullptr : entry->second;
}

Sprite GameplayManager::GetCachedFishSprite(std::string_view fishId) const {
    const FishData* fish = CachedFishData(fishId);
    return fish ? fish->fishVisual : Sprite{};
}

Sprite GameplayManager::GetCachedFishMeatSprite(std::string_view fishId) const {
    const FishData* fish = CachedFishData(fishId);
    return fish ? fish->fishMeat : Sprite{};
}

// Runs on catches and on changes of state, so that the pictures are there when the cached lookups
// ask for them, as those return an empty sprite until then.
void GameplayManager::PreloadBagImages() {
    for (const std::string& fishId : Player().fishInBag)
        if (!CachedFishData(fishId))
            StartRoutine(GetFishData(fishId));
}

void GameplayManager::DebugStartCookingWithFish(const FishData* fish) {
    if (!fish)
        return;
    // Replaces the whole bag, not just its first fish.
    Player().fishInBag = {fish->id};
    // Needed first, because StartCookingSession refuses any state but Idle. A full meat store
    // still stops it.
    ChangeState(GameState::Idle);
    StartCookingSession();
    Log::Info("<color=green>[DEBUG] Started cooking: {} ({})</color>", fish->fishName, fish->id);
}

void GameplayManager::DebugAddMeat(const FishData* fish, int meatValue) {
    if (!fish)
        return;
    // Capacity is not checked here, so the store can be filled beyond its limit for testing.
    Player().AddCookedMeat(fish->id, meatValue);
    DataManager::Ins->MarkDirty();
    NotifyDataChanged();
    Log::Info("<color=cyan>[DEBUG] Added Meat: {0} (Value: {1})</color>", fish->fishName, meatValue);
}
