#pragma once

#include "Game/Gameplay/CoreLoop/GameState.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/Data/PlayerData.h"
#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Pool.h"
#include "Game/Utils/Prelude.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class BoatController;
class CustomerController;
class FishCookingView;
class HookController;
class KnifeController;
class MeatProjectile;
class PearlProjectile;

// The hub of the play scene: it owns the game state and the camera, and runs the flows of the three stations.
// Each flow has a source file of its own.
class GameplayManager : public Component {
public:
    // Receives null for a species that cannot be loaded.
    using FishDataCallback = std::function<void(const FishData*)>;

    static inline Ref<GameplayManager> Instance;

    // Stops the camera from following the cook.
    bool tutCutscene = false;

    GameState CurrentState() const { return _currentState; }
    void ChangeState(GameState newState);

    // Caps the fish in the bag and, separately, the cooked meats.
    int GetMaxBagCapacity(int level) const { return _baseBagCapacity + _capacityPerLevel * (level - 1); }
    // Brings the counters and the pictures of the tackle up to date with the save record.
    void NotifyDataChanged();

    // Answers at once for a cached species, and otherwise when its load has ended, well or badly.
    Routine GetFishData(std::string fishId, FishDataCallback onLoaded = {});
    Sprite GetCachedFishSprite(std::string_view fishId) const;
    Sprite GetCachedFishMeatSprite(std::string_view fishId) const;
    void PreloadBagImages();

    void Tutorial_ZoomCamera(float size, float duration, Action onComplete);
    void Tutorial_MoveCamera(float posX, float duration, Action onComplete);

    void DebugStartCookingWithFish(const FishData* fish);
    void DebugAddMeat(const FishData* fish, int meatValue);

    // Fishing

    bool IsBagFull() const;
    // The fish that the last dive to end brought up; a cast that a full bag refuses is no dive.
    int FishCaughtInLastDive() const { return _fishCaughtInLastDive; }
    void StartFishingSession();
    void OnRetractButtonClicked();

    // Cooking

    void StartCookingSession();
    void ShowCurrentCookingFish();
    int GetTotalScalesCurrentFish() const;
    // Sorts the scene's sprites among the layers of a cooking popup that has this order.
    void SortCookingScene(int popupOrder);
    Ref<Object> CurrentCookingFishObj() const { return _currentCookingFishObj; }

    // Trading

    void StartTradingSession();
    bool IsTradingBusy() const;
    bool CanThrowMeat(int meatValueToCheck) const;
    void HandleThrowMeat(const CookedMeat& meatData, Vec2 fromWorldPos, const Action& onFail);
    void SpawnNextCustomer();
    void Tutorial_ShowCustomerBubble();
    void Tutorial_HideCustomerBubble();
    void DebugSpawnNextCustomer();

private:
    friend class DeckBuilder;
    friend class KitchenBuilder;
    friend class MarketBuilder;
    friend class SeaBuilder;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void Enter(GameState state);
    int BagCapacity() const;
    void MoveCameraFor(GameState state);
    void StopCameraTweens();
    void ShowCharacterBubble(Sprite sprite);
    void ShowTackle(int hookLevel, int lineLevel);
    void OnUpgradeChangeSprite(const OnUpgradeEvent& event);
    const FishData* CachedFishData(std::string_view fishId) const;

    GameState _currentState = GameState::Idle;
    int _baseBagCapacity = 5;
    int _capacityPerLevel = 1;
    std::map<std::string, const FishData*, std::less<>> _fishDataCache;

    Ref<Camera> _mainCamera;
    float _camTweenDuration = 0.6f;
    float _camIdleSize = 5;
    float _camFishingSize = 7;
    float _camTradingSize = 2.5f;
    float _camTradingPosX = 5;
    float _camFollowSpeed = 5;
    float _camLimitX = 3;

    Ref<BoatController> _boatController;
    Ref<Object> _characterTransform;
    Ref<SpriteRenderer> _charBubbleRenderer;
    Sprite _spriteBagFull;
    Sprite _spriteGoFishing;
    Sprite _spriteGoCooking;
    Tween _bubbleSequence;

    // Fishing

    void EnterFishing();
    void OnFishCaught(const OnFishCaughtEvent& event);
    void OnHookRetract(const OnHookRetractEvent& event);

    Ref<HookController> _hookController;
    Ref<SpriteRenderer> _hookRenderer;
    Ref<SpriteRenderer> _rodRenderer;
    std::vector<Sprite> _hookSprites;
    std::vector<Sprite> _rodSprites;
    int _fishCount = 0;
    int _fishCaughtInLastDive = 0;

    // Cooking

    void PrepareCooking();
    void EnterScaling();
    void EnterGrilling();
    void CleanUpCooking();
    void OnScalingFinished(const OnScalingFinishedEvent& event);
    void OnGrillingFinished(const OnGrillingFinishedEvent& event);
    bool IsMeatStoreFull() const;
    Routine LoadNextFishForScaling();
    void StartScaling(const FishData& fish);
    void SpawnCookingFish(const FishData& fish);
    void SpawnKnife(int level);
    void DropChoppingBoard();
    Routine TransitionToGrill();
    void DropFishOnGrill(Object& fish);
    void FrameCookingFish();
    void DropCookedMeat(const FishData* fish, bool isPerfect);
    void FinishCookingPhase();
    SpriteRenderer& GetMeatVisualFromPool();
    void ReturnMeatVisualToPool(Ref<SpriteRenderer> picture);

    float _screenPadding = 0.2f;
    float _minCookingSize = 2;
    float _maxCookingSize = 6;
    Ref<Object> _cookingWorldContainer;
    std::vector<Template<KnifeController>> _knifePrefabs;
    Ref<SpriteRenderer> _cookingBGVisual;
    Ref<SpriteRenderer> _choppingBoardVisual;
    Template<SpriteRenderer> _meatVisualPrefab;
    int _meatPoolSize = 2;
    int _currentOrder = 0;
    Ref<KnifeController> _knifeInstance;
    Ref<FishCookingView> _currentCookingView;
    ScaledFishData _tempScaledFish;
    Ref<Object> _currentCookingFishObj;
    Pool<SpriteRenderer> _cookedMeatPool;

    // Trading

    void PrepareTrading();
    void EnterTrading();
    void CleanUpTrading();
    int CustomerRoom() const;
    void DropMeat(Sprite picture, int value);
    void LaunchToCustomer();
    Vec2 StandPointOf(const CustomerController& customer) const;
    void OnCustomerGiveReward(CustomerController& customer);
    void OnCustomerComplete(CustomerController& customer, bool isHappy);
    void AdvanceCustomerSequence();
    MeatProjectile& GetMeatFromPool();
    void ReturnMeatToPool(MeatProjectile& projectile);
    void ReleaseActiveProjectile();

    Ref<Object> _tradingWorldContainer;
    Ref<Object> _meatThrowPos;
    Ref<Object> _standPosDefault;
    Ref<Object> _standPosFly;
    Ref<Object> _standPosRise;
    std::vector<Template<CustomerController>> _customerSequence;
    Template<MeatProjectile> _meatProjectilePrefab;
    Template<PearlProjectile> _pearlProjectilePrefab;
    // For meat of a species that the game does not know.
    Sprite _defaultMeatVisual;
    bool _isThrowingAnim = false;
    Ref<CustomerController> _currentCustomer;
    Ref<MeatProjectile> _activeProjectile;
    int _remainingMeatValueInProjectile = 0;
    int _currentCustomerIndex = 0;
    int _pendingMeatValueOnWay = 0;
    int _meatInFlight = 0;
    Pool<MeatProjectile> _meatPool;
};
