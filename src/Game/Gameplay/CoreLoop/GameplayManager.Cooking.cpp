// The cooking flow: one fish at a time goes from the bag to the board, on to the grill, and into the store as meat.

#include "Game/Gameplay/CoreLoop/GameplayManager.h"

#include "Game/Gameplay/CoreLoop/CookFish/FishCookingView.h"
#include "Game/Gameplay/CoreLoop/CookFish/KnifeController.h"
#include "Game/UI/Popups/Gameplay/BackToBoat_Popup.h"
#include "Game/UI/Popups/Gameplay/Grilling_Popup.h"
#include "Game/UI/Popups/Gameplay/ScaleCleaning_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/Upgrades.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/Motion.h"

namespace {

// Places in the draw order, counted from the order of the open cooking popup.
constexpr int BACKGROUND_ORDER = -1;
// With a popup at order 10 the background lies at 9, behind it, while the board at 12, the fish at
// 13, the scales at 14 and the knife at 15 stack up in front.
constexpr int BOARD_ORDER = 2;
constexpr int FISH_ORDER = 3;
constexpr int SCALE_ORDER = 4;
constexpr int KNIFE_ORDER = 5;
// Shares the knife's order, since EnterGrilling shrinks the knife to nothing for the phase in
// which meat is shown.
constexpr int MEAT_ORDER = 5;

const Vec2 ON_THE_GRILL{0, 0.5f};
constexpr Color CHARRED{0.4f, 0.4f, 0.4f, 1};

int KnifeLevel() {
    return Player().Level(UpgradeType::Knife);
}

void PlayPop() {
    SoundController::PlaySound(SoundType::Common_OnPop);
}

// Out of sight and out of every search at once, though it is destroyed only at the end of the frame.
void Discard(Ref<Object> object) {
    if (object)
        object->SetActive(false).Destroy();
}

} // namespace

// Fills the pool ahead of play by handing each new picture straight back to it. Without a prefab
// the loop does not run at all.
void GameplayManager::PrepareCooking() {
    for (int i = 0; _meatVisualPrefab && i < _meatPoolSize; ++i)
        ReturnMeatVisualToPool(_meatVisualPrefab.Instantiate(_cookingWorldContainer));
}

// StartScaling changes the state before it spawns the new knife, so the call from Enter can only
// reach a knife left from an earlier fish. ShowCurrentCookingFish calls this again once the new
// fish is on show.
void GameplayManager::EnterScaling() {
    if (_knifeInstance)
        _knifeInstance->Setup(KnifeLevel());
}

void GameplayManager::EnterGrilling() {
    // The callback keeps its own reference, so it stops the knife that was shrunk even if
    // _knifeInstance has been replaced within the 0.3 seconds.
    if (const Ref<KnifeController> knife = _knifeInstance)
        Tween::Scale(knife, 0, 0.3f).OnComplete(knife, [knife] { knife->StopInteraction(); });
}

// Runs twice on the way from cooking to Idle, first in ChangeState and then in Enter, so every
// step here has to bear repetition.
void GameplayManager::CleanUpCooking() {
    if (_knifeInstance) {
        _knifeInstance->StopInteraction();
        // Undoes the shrinking done by EnterGrilling.
        _knifeInstance->Host().SetScale(1);
    }
    Discard(_currentCookingFishObj);
    if (_cookingBGVisual)
        _cookingBGVisual->SetActive(false);
}

// The order of the checks decides: a full meat store refuses even when raw fish are waiting, then
// raw fish go to the board, and only without raw fish is the fish in _tempScaledFish taken
// straight to the grill.
void GameplayManager::StartCookingSession() {
    if (_currentState != GameState::Idle)
        return;
    if (IsMeatStoreFull())
        ShowCharacterBubble(_spriteBagFull);
    else if (!Player().fishInBag.empty())
        StartRoutine(LoadNextFishForScaling());
    else if (Player().scaledFishBin.empty())
        ShowCharacterBubble(_spriteGoFishing);
    else if (!_tempScaledFish.fishId.empty())
        StartRoutine(TransitionToGrill());
}

// Meat has the same limit as raw fish but is counted apart from it: with a capacity of 5, five
// fish and five pieces of meat can be held together.
bool GameplayManager::IsMeatStoreFull() const {
    return Player().GetMeatCount() >= GetMaxBagCapacity(Player().Level(UpgradeType::Bag));
}

// Looks for the first fish in the bag whose data can be loaded and starts on it. The fish stays in
// the bag until OnScalingFinished, so a session that ends earlier does not use it up.
Routine GameplayManager::LoadNextFishForScaling() {
    if (_knifeInstance)
        _knifeInstance->StopInteraction();
    while (!Player().fishInBag.empty()) {
        // A copy, because the bag may change during the wait, and because std::erase below must
        // not compare against an element that it is moving.
        const std::string fishId = Player().fishInBag.front();
        co_await GetFishData(fishId);
        if (const FishData* fish = CachedFishData(fishId)) {
            StartScaling(*fish);
            co_return;
        }
        Log::Error("[Gameplay] Removed the unknown species \"{}\" from the bag", fishId);
        // Removes every fish of this species, not just the first: if "a" is unknown, a bag of a,
        // b, a becomes b. The bag shrinks on each pass, so the loop ends.
        std::erase(Player().fishInBag, fishId);
        DataManager::Ins->MarkDirty();
        NotifyDataChanged();
    }
    // Reached only when no usable fish is left. It ends the session when coming from the grill and
    // does nothing when the state is already Idle.
    ChangeState(GameState::Idle);
}

void GameplayManager::StartScaling(const FishData& fish) {
    ChangeState(GameState::Scaling);
    // The popup comes before the scene objects because its order is the base from which they are
    // sorted. If it is already on top, _currentOrder is kept as it stands.
    if (!UIManager::Instance()->IsPopupOnTop<ScaleCleaning_Popup>())
        _currentOrder = UIManager::Instance()->ShowPopup<ScaleCleaning_Popup>(true)->OrderInLayer();
    SpawnCookingFish(fish);
    SpawnKnife(KnifeLevel());
    SortCookingScene(_currentOrder);
    DropChoppingBoard();
    // Published last, when the fish, the knife and the board are in place for the listeners.
    EventBus::Publish(OnStartScalingEvent{&fish});
}

void GameplayManager::SpawnCookingFish(const FishData& fish) {
    // Both members are emptied before the prefab check, so a species without prefabs leaves no
    // trace of the previous fish behind.
    Discard(std::exchange(_currentCookingFishObj, {}));
    _currentCookingView = {};
    if (fish.cookingPrefabs.empty()) {
        Log::Error("[Gameplay] FishData {} chưa gán Cooking Prefab nào!", fish.id);
        return;
    }
    _currentCookingFishObj = Random().Pick(fish.cookingPrefabs).Instantiate(_cookingWorldContainer);
    // Stays hidden until ShowCurrentCookingFish reveals it.
    _currentCookingFishObj->SetActive(false).SetLocalPosition({0, -0.2f});
    _currentCookingView = _currentCookingFishObj->Find<FishCookingView>();
    if (_currentCookingView)
        _currentCookingView->ResetScales(fish.scaleHardness, KnifeLevel());
}

// A new knife for each fish takes up an upgrade made since the last one, and starts at its own
// size rather than the zero that EnterGrilling left.
void GameplayManager::SpawnKnife(int level) {
    Discard(_knifeInstance);
    _knifeInstance = EntryForLevel(_knifePrefabs, level).Instantiate(_cookingWorldContainer);
    _knifeInstance->Setup(level);
}

// Has to run again whenever another popup becomes the base. It also stores the order, which
// DropCookedMeat uses later for the meat.
void GameplayManager::SortCookingScene(int popupOrder) {
    _currentOrder = popupOrder;
    _cookingBGVisual->sorting.order = popupOrder + BACKGROUND_ORDER;
    _choppingBoardVisual->sorting.order = popupOrder + BOARD_ORDER;
    if (_currentCookingView)
        _currentCookingView->SetSortingOrder(popupOrder + FISH_ORDER, popupOrder + SCALE_ORDER);
    if (_knifeInstance)
        _knifeInstance->SetSortingOrder(popupOrder + KNIFE_ORDER);
}

void GameplayManager::DropChoppingBoard() {
    Object& board = _choppingBoardVisual->Host();
    _cookingBGVisual->SetActive(true);
    // Full scale is restored before the fall, so a squash that was cut short does not carry over.
    board.SetActive(true).SetScale(1).SetLocalPosition({0, 7.4f});
    Sequence(*this)
        .Then(Tween::LocalY(board, -0.6f, 0.4f, Ease::InQuad))
        .Call(PlayPop)
        .Then(Motion::Squash(board, {1.25f, 0.75f}));
}

void GameplayManager::ShowCurrentCookingFish() {
    if (const Ref<Object> fish = _currentCookingFishObj) {
        fish->SetActive(true).SetScale(0);
        Sequence(fish).Then(Tween::Scale(fish, 1, 0.25f)).Then(Motion::Squash(fish));
    }
    // The knife is made ready only while scaling is still going on, as the state may have moved on
    // before the fish is shown.
    if (_currentState == GameState::Scaling)
        EnterScaling();
}

int GameplayManager::GetTotalScalesCurrentFish() const {
    // Without a view, as for a species with no cooking prefab, the answer is 1 and not 0.
    return _currentCookingView ? _currentCookingView->TotalScales() : 1;
}

void GameplayManager::OnScalingFinished(const OnScalingFinishedEvent& event) {
    if (std::vector<std::string>& bag = Player().fishInBag; !bag.empty()) {
        // Takes the front of the bag, the same place that LoadNextFishForScaling read, so nothing
        // may reorder the bag in between.
        _tempScaledFish = {bag.front(), event.meatPotential};
        bag.erase(bag.begin());
        StartRoutine(TransitionToGrill());
    }
    DataManager::Ins->MarkDirty();
    NotifyDataChanged();
}

// Carries the scaled fish from the board to the grill. Started from StartCookingSession there may
// be no fish object, and then only the popup and the background appear.
Routine GameplayManager::TransitionToGrill() {
    if (_currentCookingFishObj)
        Tween::Position(_currentCookingFishObj, {55, 0}, 0.75f);
    SoundController::PlaySound(SoundType::Common_Flying);
    ChangeState(GameState::Grilling);
    UIManager::Instance()->HidePopup<ScaleCleaning_Popup>();
    const Ref<Grilling_Popup> popup = UIManager::Instance()->ShowPopup<Grilling_Popup>(true);
    // Other popups may have come or gone since the cleaning began, so this one need not have the same order.
    SortCookingScene(popup->OrderInLayer());
    _cookingBGVisual->SetActive(true);
    _choppingBoardVisual->SetActive(false);

    // Longer than the 0.75 seconds of the flight to the side, so the fish has stopped before
    // DropFishOnGrill places it above the grill.
    co_await Seconds{0.8f};
    co_await GetFishData(_tempScaledFish.fishId);
    const FishData* fish = CachedFishData(_tempScaledFish.fishId);
    // A fish whose data cannot be loaded counts as one star, so grilling can still go on.
    popup->Setup(_tempScaledFish, fish ? fish->stars : 1);

    co_await Seconds{0.5f};
    if (_currentCookingFishObj)
        DropFishOnGrill(*_currentCookingFishObj);
}

// The camera is framed as the last step, when the fish is back at scale 1, because bounds measured
// during the squash would give the wrong zoom.
void GameplayManager::DropFishOnGrill(Object& fish) {
    fish.SetPosition({0, 5});
    Sequence(*this)
        .Then(Tween::Position(fish, ON_THE_GRILL, 0.4f, Ease::InQuad))
        .Call(PlayPop)
        .Then(Tween::Scale(fish, {1.1f, 0.9f}, 0.15f))
        .Then(Tween::Scale(fish, {0.9f, 1.1f}, 0.15f))
        .Then(Tween::Scale(fish, 1, 0.3f, Ease::OutBack))
        .Wait(0.3f)
        .Call([this] { FrameCookingFish(); });
}

void GameplayManager::FrameCookingFish() {
    const Renderer* body = _currentCookingFishObj ? _currentCookingFishObj->FindInChildren<Renderer>() : nullptr;
    if (!_mainCamera || !body)
        return;
    // Half the body's size, widened so that the padding stays free on both sides. A body of 6 by 4
    // with padding 0.1 gives 3.75 by 2.5; at an aspect of 0.5 the width needs a camera size of
    // 7.5, which wins over 2.5. The padding must stay below 0.5, or the divisor reaches zero.
    const Vec2 halfView = body->WorldBounds().Size() / (2 * (1 - 2 * _screenPadding));
    const float size = std::max(halfView.x / Screen::Aspect(), halfView.y);
    StopCameraTweens();
    Tween::CameraSize(_mainCamera, std::clamp(size, _minCookingSize, _maxCookingSize), _camTweenDuration,
                      Ease::OutBack);
    Tween::Position(_mainCamera, {0, 0}, _camTweenDuration);
}

// The meat is stored and the data marked before any animation starts, so the result does not
// depend on the animation reaching its end.
void GameplayManager::OnGrillingFinished(const OnGrillingFinishedEvent& event) {
    if (!IsMeatStoreFull())
        Player().AddCookedMeat(event.fishId, event.finalMeat);
    DataManager::Ins->MarkDirty();
    NotifyDataChanged();
    if (_currentCookingView)
        _currentCookingView->PlaySmoke();

    // Captures the event by value, because this runs after the handler has returned.
    const auto dropMeat = [this, event] {
        StartRoutine(GetFishData(event.fishId, [this, isPerfect = event.isPerfect](const FishData* fish) {
            DropCookedMeat(fish, isPerfect);
        }));
    };
    // With a fish on the grill the meat waits for it to shrink. Without one the state is checked,
    // so a late event cannot drop meat outside grilling.
    if (_currentCookingFishObj)
        Tween::Scale(_currentCookingFishObj, 0, 0.3f).OnComplete(*this, dropMeat);
    else if (_currentState == GameState::Grilling)
        dropMeat();
}

// Perfect meat uses the cooked picture. Other meat uses the burnt picture, or the cooked one
// darkened if there is no burnt one. With no picture to show, the phase ends at once, as the game
// would otherwise wait on the grill.
void GameplayManager::DropCookedMeat(const FishData* fish, bool isPerfect) {
    const Sprite cooked = fish ? fish->fishMeat : Sprite{};
    const Sprite burnt = fish && !isPerfect ? fish->fishMeatBurnt : Sprite{};
    if (!cooked && !burnt) {
        FinishCookingPhase();
        return;
    }
    const Ref<SpriteRenderer> meat = GetMeatVisualFromPool();
    meat->sprite = burnt ? burnt : cooked;
    meat->color = isPerfect || burnt ? Color::White() : CHARRED;
    meat->sorting.order = _currentOrder + MEAT_ORDER;
    // Grows with the camera's view so the meat does not look tiny: size 5 or less gives 1, size 10
    // gives 1.5, and size 15 or more gives 2.
    const float size = _mainCamera ? 1 + Clamp01((_mainCamera->size - 5) / 10) : 1;
    meat->Host().SetScale(size).SetPosition({0, 2}).SetActive(true);
    Sequence(*this)
        .Then(Tween::Position(meat, ON_THE_GRILL, 0.4f, Ease::InQuad))
        .Then(Tween::Scale(meat, Vec2{1.3f, 0.7f} * size, 0.1f))
        .Then(Tween::Scale(meat, size, 0.3f, Ease::OutBack))
        .Wait(0.8f)
        .Call([this, meat] {
            ReturnMeatVisualToPool(meat);
            FinishCookingPhase();
        });
}

void GameplayManager::FinishCookingPhase() {
    using DataBucket::CookingBackType;
    // Read once, so that the branch, the message and the logged reason agree. When the store is
    // full and the fish have run out too, the full store is the one reported.
    const bool isFull = IsMeatStoreFull();
    if (!isFull && !Player().fishInBag.empty()) {
        UIManager::Instance()->HidePopup<Grilling_Popup>();
        StartRoutine(LoadNextFishForScaling());
        return;
    }
    EventBus::Publish(OnBagFullEvent{});
    UIManager::Instance()->ShowPopup<BackToBoat_Popup>(true)->Setup(
        isFull ? "Bag is full!" : "No more fish left!", /*allowStay=*/false,
        isFull ? CookingBackType::BagFull : CookingBackType::OutOfFish, WhileAlive(*this, [this] {
            // The grilling popup stays open beneath the message until the player answers, and only
            // then does the state return to Idle.
            UIManager::Instance()->HidePopup<Grilling_Popup>();
            ChangeState(GameState::Idle);
        }));
}

SpriteRenderer& GameplayManager::GetMeatVisualFromPool() {
    return _cookedMeatPool.Take(_meatVisualPrefab, _cookingWorldContainer);
}

void GameplayManager::ReturnMeatVisualToPool(Ref<SpriteRenderer> picture) {
    if (picture)
        _cookedMeatPool.Return(*picture);
}
