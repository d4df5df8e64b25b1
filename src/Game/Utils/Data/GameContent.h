#pragma once

#include "Game/Utils/Audio/MusicSO.h"
#include "Game/Utils/Audio/SoundSO.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/Data/QuestData.h"
#include "Game/Utils/Data/Upgrades.h"
#include "Game/Utils/Prelude.h"

// The designers' tables of species, quests, upgrades, sounds and music. They are loaded and checked on first use,
// and stay where they are for the run. Each species is also in Assets, under its id.
class GameContent {
public:
    // Throws ContentError.
    static const GameContent& Get();

    // For the scene, which makes a species' templates from the rest of its row.
    static void FurnishSpecies(const std::function<void(FishData& fish, const ContentValue& row)>& furnish);

    // In the order of the collection.
    const std::vector<const FishData*>& Species() const { return _species; }
    const std::vector<QuestData>& Quests() const { return _quests; }
    const UpgradeDataSO& Track(UpgradeType type) const { return _tracks.at(static_cast<std::size_t>(type)); }
    const SoundSO& Sounds() const { return _sounds; }
    const MusicSO& Music() const { return _music; }

    // The species whose id a content file gives there. Throws ContentError when there is none.
    static const FishData& SpeciesNamedBy(const ContentValue& id);
    // The stars of the species with these ids; an unknown or repeated id adds none.
    int StarsOf(const std::vector<std::string>& fishIds) const;

private:
    struct SpeciesRow {
        FishData* fish;
        ContentValue row;
    };

    void LoadSpecies();
    void LoadQuests();
    void LoadTracks();

    std::vector<SpeciesRow> _rows;
    std::vector<const FishData*> _species;
    std::vector<QuestData> _quests;
    std::array<UpgradeDataSO, UPGRADE_TYPES.size()> _tracks;
    SoundSO _sounds;
    MusicSO _music;
};
