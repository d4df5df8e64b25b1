/*
 * Creates the whole sea population once, then only moves its fish between awake, asleep and
 * caught. OnFrame chooses who sleeps by distance from the camera. A caught fish, announced through
 * the event bus, is deactivated and kept, and a routine later puts the same object back at a spot
 * outside the view. The debug methods run a separate population with its own list, counts and pool
 * for each species, which OnFrame does not touch.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/FishSpawner.h"

#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/EventBus/EventBus.h"

namespace {

constexpr int RESPAWN_ATTEMPTS = 20;
// The share of the view's size by which it is widened on every side.
constexpr float VIEW_MARGIN = 0.2f;

// Calls `visit(zone, species)` once for every fish that the zones hold.
template <class Visit> void ForEachFishOf(const std::vector<FishSpawner::SpawnZone>& zones, const Visit& visit) {
    // maxPopulation counts per zone: a zone listing two species with 3 and 1 gets four visits, and
    // a species listed in two zones gets its full number in both.
    for (const FishSpawner::SpawnZone& zone : zones)
        for (const FishData* species : zone.possibleFish)
            for (int i = 0; i < species->maxPopulation; ++i)
                visit(zone, *species);
}

} // namespace

void FishSpawner::OnCreate() {
    Instance = *this;
    _mainCam = Camera::Main;
}

void FishSpawner::OnEnable() {
    EventBus::Subscribe(*this, &FishSpawner::OnFishCaught);
}

void FishSpawner::OnDisable() {
    EventBus::Unsubscribe(*this, &FishSpawner::OnFishCaught);
}

void FishSpawner::OnFrame() {
    if (!_playerHook || !_mainCam)
        return;
    const Vec2 camera = _mainCam->Host().Position();
    for (const Ref<FishAI>& fish : _allWorldFish) {
        if (!fish->Host().IsActive())
            continue;
        // Both sides are squared to spare a square root: a radius of 20 is compared as 400.
        const bool isNear = SquaredLength(fish->Host().Position() - camera) < _activationRadius * _activationRadius;
        // A species with a maxPopulation of 1 stays awake at any distance.
        fish->SetDormantState(!isNear && fish->Data()->maxPopulation != 1);
    }
}

void FishSpawner::SpawnWorldPopulation() {
    _allWorldFish.clear();
    ForEachFishOf(_zones, [this](const SpawnZone& zone, const FishData& species) {
        const Vec2 position = FindValidPositionInZone(zone);
        FishAI& fish = InstantiateFish(species);
        fish.Host().SetPosition(position);
        fish.Setup(species, zone.minX, zone.maxX, zone.minDepth, zone.maxDepth);
        // Fish start asleep, and OnFrame wakes those that are near.
        fish.SetDormantState(true);
        _allWorldFish.emplace_back(fish);
    });
    Log::Info("<color=green>World Populated: {} fish created.</color>", _allWorldFish.size());
}

FishAI& FishSpawner::InstantiateFish(const FishData& data) {
    return data.prefab.Instantiate(*this).Get<FishAI>();
}

Vec2 FishSpawner::FindValidPositionInZone(const SpawnZone& zone) const {
    for (int i = 0; i < _maxSpawnAttempts; ++i)
        if (const Vec2 position = Random().In(zone.Area());
            !Physics::OverlapsCircle(position, _spawnCheckRadius, _stoneLayer))
            return position;
    // When every try hits a rock the zone's centre is returned untested, so the search always ends
    // with a position.
    return zone.Area().Center();
}

bool FishSpawner::IsVisibleByCamera(Vec2 position) const {
    // Viewport coordinates run from 0 to 1, so the distance is taken from the middle at 0.5. With
    // the margin the limit is 0.7, which counts -0.2 to 1.2 on both axes as visible.
    const Vec2 fromMiddle = glm::abs(_mainCam->WorldToViewport(position) - 0.5f);
    return std::max(fromMiddle.x, fromMiddle.y) < 0.5f + VIEW_MARGIN;
}

void FishSpawner::OnFishCaught(const OnFishCaughtEvent& event) {
    if (!event.fishInstance)
        return;
    event.fishInstance->SetActive(false);
    StartRoutine(RespawnRoutine(event.fishInstance));
}

Routine FishSpawner::RespawnRoutine(Ref<FishAI> fish) {
    const auto listing = std::ranges::find_if(
        _zones, [&](const SpawnZone& zone) { return std::ranges::count(zone.possibleFish, fish->Data()) > 0; });
    const SpawnZone& zone = listing != _zones.end() ? *listing : _zones.front();
    while (true) {
        // The wait sits inside the loop, so when all attempts of a round land in view the routine
        // pauses again instead of spinning within one frame.
        co_await Seconds{_respawnBuffer};
        for (int i = 0; i < RESPAWN_ATTEMPTS; ++i) {
            const Vec2 position = FindValidPositionInZone(zone);
            if (IsVisibleByCamera(position))
                continue;
            fish->Host().SetPosition(position).SetActive(true);
            fish->ResetState();
            fish->SetDormantState(true);
            co_return;
        }
    }
}

// The developers' population

void FishSpawner::DebugSpawnAllFishInZones() {
    ClearAllActiveFish();
    Log::Info("<color=yellow>[DEBUG] Spawning ALL fish based on Population...</color>");
    ForEachFishOf(_zones, [this](const SpawnZone& zone, const FishData& species) {
        const Vec2 position = Random().In(zone.Area());
        const float facing = Random().Value() > 0.5f ? 1 : -1;
        FishAI& fish = GetFishFromPool(species);
        fish.Setup(species, zone.minX, zone.maxX, zone.minDepth, zone.maxDepth);
        fish.Host().SetPosition(position).SetScale({facing, 1});
        _activeFish.emplace_back(fish);
        IncreasePopulation(species.id);
    });
}

void FishSpawner::DebugClearDebugMode() {
    ClearAllActiveFish();
    Log::Info("<color=cyan>[DEBUG] Cleared. Returning to Normal Mode.</color>");
}

int FishSpawner::GetCurrentPopulation(const std::string& fishId) const {
    // Uses find because operator[] would insert an entry for an unknown id and could not be called
    // in a const method.
    const auto count = _populationCounts.find(fishId);
    return count != _populationCounts.end() ? count->second : 0;
}

void FishSpawner::ClearAllActiveFish() {
    for (; !_activeFish.empty(); _activeFish.pop_back()) {
        FishAI& fish = *_activeFish.back();
        // The count is lowered and the fish handed to its pool before the loop step drops the list
        // entry, so the next debug spawn can reuse it.
        DecreasePopulation(fish.Data()->id);
        ReturnToPool(fish, /*isCaught=*/false);
    }
}

FishAI& FishSpawner::GetFishFromPool(const FishData& data) {
    std::queue<Ref<FishAI>>& pooled = _fishPool[data.id];
    if (pooled.empty())
        return InstantiateFish(data);
    FishAI& fish = *pooled.front();
    pooled.pop();
    fish.SetActive(true);
    return fish;
}

void FishSpawner::ReturnToPool(FishAI& fish, bool isCaught) {
    // With isCaught set, the fish is queued but its active state is left as it is.
    if (!isCaught)
        fish.SetActive(false);
    _fishPool[fish.Data()->id].emplace(fish);
}

void FishSpawner::DecreasePopulation(const std::string& fishId) {
    // The check keeps a count from going below zero and avoids creating an entry for an id never
    // counted.
    if (GetCurrentPopulation(fishId) > 0)
        --_populationCounts[fishId];
}
