/*
 * Reads the designers' JSON files into one GameContent on the first Get and serves that from then
 * on. Species load first, because quests turn fish ids into pointers to the records that
 * LoadSpecies has put into Assets. ReadSpecies and ReadQuest each turn one row into a record, and
 * a bad value is reported through Fail on that value itself. The species' rows are kept, so that
 * FurnishSpecies can hand them out again later.
 */
#include "Game/Utils/Data/GameContent.h"

#include "Game/Utils/Data/PlayerData.h"

namespace {

// Empty until a Get has loaded everything; a load that throws leaves it empty.
PerRun<std::optional<GameContent>> s_content;

// [x, y, width, height], in shares of the picture, which the crop does not leave.
Rect ReadCrop(const ContentValue& crop) {
    const std::vector<ContentValue> numbers = crop.Items();
    if (numbers.size() != 4)
        crop.Fail("is not [x, y, width, height]");
    const Vec2 corner{numbers[0].Float(0, 1), numbers[1].Float(0, 1)};
    const Vec2 end = corner + Vec2{numbers[2].Float(0), numbers[3].Float(0)};
    // The far edge, not the size against 1 - x: in floats 0.4 is more than 1 - 0.6, though a crop from 0.6 that wide
    // ends at 1.
    if (end.x > 1)
        numbers[2].Fail(fmt::format("x + width must be at most 1, not {}", end.x));
    if (end.y > 1)
        numbers[3].Fail(fmt::format("y + height must be at most 1, not {}", end.y));
    // Two corners, not a corner and a size: [0.25, 0.5, 0.5, 0.25] gives (0.25, 0.5) and (0.75,
    // 0.75).
    return {corner, end};
}

// Each Or passes the field's own initial value as the fallback, so those defaults live in FishData
// alone.
FishData ReadSpecies(const ContentValue& row) {
    FishData fish;
    fish.id = row["id"].String();
    fish.fishName = row["fishName"].String();
    fish.stars = row["stars"].Or(fish.stars).Int(1, FishData::MAX_RATING);
    fish.size = row["size"].Or(fish.size).Int(0);
    fish.description = row["description"].String();

    fish.fishVisual = row["fishVisual"].Picture();
    fish.fishMeat = row["fishMeat"].Picture();
    if (const ContentValue burnt = row["fishMeatBurnt"]; burnt.Exists())
        fish.fishMeatBurnt = burnt.Picture();
    fish.fishMeatTradingVisual = row["fishMeatTradingVisual"].Picture();
    fish.fishUpSize = row["fishUpSize"].Picture();
    fish.useCustomCrop = row["useCustomCrop"].Or(fish.useCustomCrop).Bool();
    if (const ContentValue crop = row["cropRect"]; crop.Exists())
        fish.cropRect = ReadCrop(crop);

    fish.maxHp = row["maxHp"].Or(fish.maxHp).Int(1);
    fish.normalSpeed = row["normalSpeed"].Or(fish.normalSpeed).Float(1, 10);
    fish.panicSpeed = row["panicSpeed"].Or(fish.panicSpeed).Float(1, 10);
    fish.meatAmount = row["meatAmount"].Or(fish.meatAmount).Int(1);
    fish.scaleHardness = row["scaleHardness"].Or(fish.scaleHardness).Int(1, 100);
    fish.maxPopulation = row["maxPopulation"].Or(fish.maxPopulation).Int(1);
    return fish;
}

// Asks Assets and not Get, because ReadQuest calls this while Get is still loading: s_content is
// empty then, and a nested Get would start to load everything again.
const FishData& FindSpecies(const ContentValue& id) {
    const auto* fish = Assets::Load<FishData>(id.String());
    if (!fish)
        id.Fail("is not the id of a species");
    return *fish;
}

QuestData ReadQuest(const ContentValue& row) {
    QuestData quest;
    quest.rewardPearls = row["rewardPearls"].Or(quest.rewardPearls).Int(0);
    quest.adsToSkip = row["adsToSkip"].Or(quest.adsToSkip).Int(1);
    for (const ContentValue& objective : row["objectives"].Items(1))
        quest.objectives.push_back({&FindSpecies(objective["targetFish"]), objective["requiredAmount"].Int(1)});
    return quest;
}

} // namespace

const GameContent& GameContent::Get() {
    std::optional<GameContent>& loaded = *s_content;
    if (!loaded) {
        GameContent content;
        content.LoadSpecies();
        content.LoadQuests();
        content.LoadTracks();
        content._sounds = SoundSO::Read(ContentValue::Load("sounds.json"));
        content._music = MusicSO::Read(ContentValue::Load("music.json"));
        // The move keeps the pointers in _rows and _species good, since they lead to records in
        // Assets and not into this object.
        loaded = std::move(content);
    }
    return *loaded;
}

void GameContent::FurnishSpecies(const std::function<void(FishData& fish, const ContentValue& row)>& furnish) {
    // The callback gets the very record that Species() lists, not a copy, so its changes show
    // there.
    for (const SpeciesRow& species : Get()._rows)
        furnish(*species.fish, species.row);
}

const FishData& GameContent::SpeciesNamedBy(const ContentValue& id) {
    // Called for its effect alone: the species must be in Assets before FindSpecies looks there.
    Get();
    return FindSpecies(id);
}

int GameContent::StarsOf(const std::vector<std::string>& fishIds) const {
    int stars = 0;
    // Goes through the species rather than the ids, so a repeated id counts once: A, A and B with
    // 3 and 2 stars give 5.
    for (const FishData* fish : _species)
        if (Contains(fishIds, fish->id))
            stars += fish->stars;
    return stars;
}

void GameContent::LoadSpecies() {
    for (const ContentValue& row : ContentValue::Load("fish.json")["species"].Items(1)) {
        const std::string id = row["id"].String();
        if (id.empty() || Assets::Load<FishData>(id))
            row["id"].Fail("must be an id that no other species has");
        FishData& fish = Assets::Add(id, ReadSpecies(row));
        _rows.push_back({&fish, row});
        _species.push_back(&fish);
    }
}

void GameContent::LoadQuests() {
    for (const ContentValue& row : ContentValue::Load("quests.json")["quests"].Items())
        _quests.push_back(ReadQuest(row));
}

void GameContent::LoadTracks() {
    const ContentValue tracks = ContentValue::Load("upgrades.json");
    for (const UpgradeType type : UPGRADE_TYPES) {
        // The enum's value is the index, as in Track(), so Knife fills slot 2.
        UpgradeDataSO& track = _tracks.at(static_cast<std::size_t>(type));
        track.type = type;
        // The first entry stands for level 1, as EntryForLevel counts; that function throws on an
        // empty list.
        for (const ContentValue& level : tracks[NameOf(type)].Items(1))
            track.levels.push_back({level["name"].String(), level["icon"].Picture()});
    }
}
