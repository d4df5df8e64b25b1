/*
 * Checks that the player's record survives pauses, quits, crashes and a failing disk. Launch
 * builds a new runtime over the same in-memory disk, so only what reached the main or backup file
 * carries over from one launch to the next. A test changes the record, triggers a save by pausing,
 * quitting or letting time run, and then reads the files back. Errors that were logged are taken
 * from the log and compared. The last test follows one saved setting through to the vibrator.
 */
#include "Game/Utils/Data/DataManager.h"

#include "Game/Utils/Data/PlayerDataJson.h"
#include "Game/Utils/Vibration.h"
#include "Support/EngineTest.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr const char* MAIN = "/data/player.json";
constexpr const char* BACKUP = "/data/player_backup.json";

// A disk on which one file cannot be written and one cannot be read.
class FaultyDisk : public MemoryFiles {
public:
    std::string unwritable;
    std::string unreadable;

    std::optional<std::string> Read(const std::filesystem::path& path) override {
        if (path == unreadable)
            throw std::runtime_error("Input/output error");
        return MemoryFiles::Read(path);
    }

    // Throws before the base class is reached, so the file keeps its earlier bytes, as the checks
    // after a failed save expect.
    void Replace(const std::filesystem::path& path, std::string_view bytes) override {
        if (path == unwritable)
            throw std::runtime_error("No space left on device");
        MemoryFiles::Replace(path, bytes);
    }
};

class RecordingVibrator : public Vibrator {
public:
    std::vector<std::string> calls;

    bool HasVibrator() override { return true; }
    void Vibrate() override { calls.emplace_back("pulse"); }
    void Vibrate(std::int64_t milliseconds) override { calls.push_back(std::to_string(milliseconds)); }
    // Pattern and repeat index are dropped; only the kind of call is recorded, while a timed call
    // is recorded as its number of milliseconds.
    void Vibrate(std::span<const std::int64_t>, int) override { calls.emplace_back("pattern"); }
    void Cancel() override { calls.emplace_back("cancel"); }
};

class Saving : public EngineTest {
protected:
    // Whatever ran before ends without warning, as in a crash.
    void Launch(float autoSaveInterval = 15) {
        // Disk and vibrator belong to the fixture and outlive the runtime that emplace replaces.
        // The vibrator is handed over here, so calls made before the first Launch are not
        // recorded.
        runtime.emplace(Device{.files = disk, .network = network, .clock = clock, .vibrator = &vibrator}, settings);
        Spawn<DataManager>(autoSaveInterval);
    }

    // Assigning to Player() alone does not mark the record as changed; the auto-save test relies
    // on that difference.
    static void SetPearls(int pearls) {
        Player().pearls = pearls;
        DataManager::Ins->MarkDirty();
    }

    void Pause() {
        runtime->SetInBackground(true);
        runtime->SetInBackground(false);
    }

    int PearlsIn(const char* file) { return PlayerDataFromJson(disk.Read(file).value_or("")).pearls; }

    FaultyDisk disk;
    RecordingVibrator vibrator;
};

TEST_F(Saving, BeginsWithAMainFileOnlyAndThenKeepsACopy) {
    Launch();
    Pause();
    EXPECT_EQ(disk.Read(MAIN), ToJson(PlayerData{}));
    EXPECT_EQ(disk.Read(BACKUP), std::nullopt);

    SetPearls(7);
    Pause();
    EXPECT_EQ(PearlsIn(MAIN), 7);
    EXPECT_EQ(disk.Read(BACKUP), disk.Read(MAIN));

    // The backup still holds 7 pearls here. A missing main file must not be treated like a damaged
    // one, which would bring those 7 back.
    disk.Remove(MAIN);
    Launch();
    EXPECT_EQ(Player().pearls, 100) << "no main file means a new player";
}

TEST_F(Saving, FallsBackOnTheBackupWhenTheMainFileIsDamaged) {
    const std::string good = R"({"pearls":7,"fishInBag":["fish_01"]})";
    std::vector<std::string> damaged{"null",
                                     "[]",
                                     "12",
                                     std::string(64, '\0'),
                                     std::string(100'000, '['),
                                     R"({"pearls":"5"})",
                                     R"({"pearls":1.5})",
                                     R"({"isSound":1})",
                                     R"({"fishInBag":null})",
                                     R"({"fishInBag":[3]})",
                                     R"({"cookedMeats":[{"meatValue":true}]})",
                                     "{\"lastChestOpenDate\":\"\xff\"}"};
    // Adds each proper prefix of the good text, from the empty string up to the text without its
    // last brace, as a write that was cut short would leave it.
    for (std::size_t length = 0; length < good.size(); ++length)
        damaged.push_back(good.substr(0, length));

    for (const std::string& text : damaged) {
        disk.Replace(MAIN, text);
        disk.Replace(BACKUP, good);
        Launch();
        EXPECT_EQ(Player().pearls, 7) << text.substr(0, 60);

        // The main file must still be damaged at this point: had the previous launch rewritten it
        // from the backup, this one would find 7 pearls instead of a fresh record.
        disk.Replace(BACKUP, text);
        Launch();
        EXPECT_EQ(ToJson(Player()), ToJson(PlayerData{})) << text.substr(0, 60);
    }

    disk.Replace(BACKUP, good);
    // A read that throws counts as damage, not as absence, so the backup is used.
    disk.unreadable = MAIN;
    Launch();
    EXPECT_EQ(Player().pearls, 7);
}

TEST_F(Saving, HappensByItselfAfterFifteenSecondsOfUnsavedPlay) {
    struct Case {
        float interval, clean, frozen, dirty;
        bool saved;
    };
    // In the first case 20 s without changes and 20 s of frozen time must not count, leaving 14.9
    // s of the 15 needed. A negative interval turns the timer off, even after 60 s.
    for (const Case c : {Case{15, 20, 20, 14.9f, false}, {15, 0, 0, 15.1f, true}, {-1, 0, 0, 60, false}}) {
        Launch(c.interval);
        Run(c.clean);
        SetPearls(1);
        TimeFreeze freeze;
        freeze.Hold();
        Run(c.frozen);
        freeze.Release();
        Run(c.dirty);

        // The pause writes this later value only if the record is still dirty.
        Player().pearls = 2;
        Pause();
        EXPECT_EQ(PearlsIn(MAIN), c.saved ? 1 : 2) << c.interval << ' ' << c.dirty;
    }
}

TEST_F(Saving, OnPauseAndQuitIncludesWhatChangedDuringARunningSave) {
    for (const bool quits : {false, true}) {
        Launch();
        SetPearls(1);
        // The second change and the second request come while this save may still be running, so
        // the final save has to write 2 rather than settle for the 1 already on its way.
        DataManager::Ins->SaveAllData();
        SetPearls(2);
        DataManager::Ins->SaveAllData();
        if (quits)
            runtime->Quit();
        else
            Pause();
        EXPECT_EQ(PearlsIn(MAIN), 2) << quits;
        EXPECT_EQ(PearlsIn(BACKUP), 2) << quits;
    }
}

TEST_F(Saving, LosesNothingToAFailingDiskAndTriesAgain) {
    for (const std::string failing : {MAIN, BACKUP}) {
        Launch();
        SetPearls(1);
        Pause();

        disk.unwritable = failing;
        SetPearls(2);
        Pause();
        EXPECT_THAT(log.TakeErrors(), ElementsAre("[Data] Write File Error: No space left on device"));
        // The main file is written first: if it fails, both files keep 1; if only the backup
        // fails, the main file already has 2.
        EXPECT_EQ(PearlsIn(MAIN), failing == MAIN ? 1 : 2);
        EXPECT_EQ(PearlsIn(BACKUP), 1);

        disk.unwritable.clear();
        // Nothing marks the record again, so this passes only if the failed save left it dirty.
        runtime->Quit();
        EXPECT_EQ(PearlsIn(MAIN), 2);
        EXPECT_EQ(PearlsIn(BACKUP), 2);
    }
}

TEST_F(Saving, SurvivesAFullDiskAtTheFirstStart) {
    disk.unwritable = MAIN;
    Launch();
    // A launch without files writes the new record at once, and a failure there must leave it
    // waiting for the next pause.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("[Data] Write File Error: ")));
    disk.unwritable.clear();
    Pause();
    EXPECT_EQ(PearlsIn(MAIN), 100);
}

TEST_F(Saving, LeavesNoFileAfterADeletionEvenDuringASave) {
    Launch();
    SetPearls(7);
    DataManager::Ins->SaveAllData();
    DataManager::Ins->DeleteSaveFile();
    runtime->Quit();
    EXPECT_EQ(Player().pearls, 100);
    EXPECT_EQ(disk.Read(MAIN), std::nullopt);
    EXPECT_EQ(disk.Read(BACKUP), std::nullopt);
}

TEST_F(Saving, AppliesTheVibrationSettingFromTheStart) {
    const auto useVibrator = [] {
        Vibration::Vibrate(30);
        Vibration::Vibrate();
        Vibration::Vibrate(std::array<std::int64_t, 2>{0, 20}, -1);
        Vibration::Cancel();
    };
    useVibrator();
    EXPECT_FALSE(Vibration::HasVibrator());

    disk.Replace(MAIN, R"({"isVibration":false})");
    Launch();
    useVibrator();
    EXPECT_TRUE(Vibration::HasVibrator());
    Vibration::SetEnabled(true);
    useVibrator();
    // With the setting off a single cancel comes through; the other four entries follow once it is
    // switched on. HasVibrator answers true in either state.
    EXPECT_THAT(vibrator.calls, ElementsAre("cancel", "30", "pulse", "pattern", "cancel"));
}

} // namespace
