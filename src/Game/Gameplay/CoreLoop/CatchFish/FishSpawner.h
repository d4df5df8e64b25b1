/*
 * Declares the spawner and the zones it fills. A zone pairs a rectangle of sea with the species
 * living there, and both the first population and later respawns draw positions from it. The
 * world's fish and the debug fish are tracked in separate members, so clearing one leaves the
 * other alone.
 */
#pragma once

#include "Game/Gameplay/Layers.h"

#include <map>
#include <queue>
#include <string>
#include <vector>

class FishAI;
struct FishData;
namespace Vexo::Events {
struct OnFishCaughtEvent;
}

// Fills the sea once, keeps only the fish near the camera awake, and brings caught fish back where nobody sees it.
class FishSpawner : public Component {
public:
    struct SpawnZone {
        std::string zoneName;
        float minX = 0;
        float maxX = 0;
        // Positive numbers below y = 0.
        float minDepth = 0;
        float maxDepth = 0;
        std::vector<const FishData*> possibleFish;

        // Negates the depths and swaps their order, so the lower corner comes first: depths 5 to
        // 20 become y from -20 to -5.
        Rect Area() const { return {{minX, -maxDepth}, {maxX, -minDepth}}; }
    };

    static inline Ref<FishSpawner> Instance;

    const std::vector<SpawnZone>& Zones() const { return _zones; }

    // For developers: a second population, from a pool, that never sleeps.
    void DebugSpawnAllFishInZones();
    void DebugClearDebugMode();
    int GetCurrentPopulation(const std::string& fishId) const;

private:
    friend class SeaBuilder;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { SpawnWorldPopulation(); }
    void OnFrame() override;

    void SpawnWorldPopulation();
    FishAI& InstantiateFish(const FishData& data);
    Vec2 FindValidPositionInZone(const SpawnZone& zone) const;
    bool IsVisibleByCamera(Vec2 position) const;
    void OnFishCaught(const OnFishCaughtEvent& event);
    Routine RespawnRoutine(Ref<FishAI> fish);

    void ClearAllActiveFish();
    FishAI& GetFishFromPool(const FishData& data);
    void ReturnToPool(FishAI& fish, bool isCaught);
    void IncreasePopulation(const std::string& fishId) { ++_populationCounts[fishId]; }
    void DecreasePopulation(const std::string& fishId);

    std::vector<SpawnZone> _zones;
    float _activationRadius = 20;
    float _respawnBuffer = 2;
    Layers _stoneLayer = Layer::ROCK;
    float _spawnCheckRadius = 1;
    int _maxSpawnAttempts = 15;
    // OnFrame leaves every fish's sleep state alone while this is null; distances are measured
    // from the camera, not from here.
    Ref<Object> _playerHook;
    Ref<Camera> _mainCam;

    // Caught fish stay listed while inactive, and OnFrame skips them until they return.
    std::vector<Ref<FishAI>> _allWorldFish;
    std::vector<Ref<FishAI>> _activeFish;
    // Inactive debug fish waiting for reuse, keyed by species id like the counts below.
    std::map<std::string, std::queue<Ref<FishAI>>> _fishPool;
    std::map<std::string, int> _populationCounts;
};
