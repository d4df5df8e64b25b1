#include "Game/Utils/Data/DataPath.h"
#include "Game/Utils/Data/PlayerDataJson.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/AdMoves.h"

namespace {

using namespace Vexo::Data;

// The real disk, made full: every file that the game writes goes first to a temporary one beside it, and here those
// lead to a device on which there is never room.
class FullDisk : public GameTest {
protected:
    // Until Empty(); a failed write takes its temporary file away.
    void Fill() {
        for (const std::string_view file :
             {DataPath::PLAYER_DATA_FILE, DataPath::PLAYER_BACKUP_FILE, std::string_view("preferences.json")}) {
            const auto temporary = dataFolder.Path() / (std::string(file) + ".tmp");
            if (!is_symlink(temporary))
                create_symlink("/dev/full", temporary);
        }
    }

    void Empty() {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            if (entry.is_symlink())
                std::filesystem::remove(entry.path());
    }

    // Coming back may bring an ad, which holds the game still until it is closed.
    void PauseAndReturn() {
        Background();
        Foreground();
        Moves::CloseAd(*this);
    }

    void EarnPearls(int pearls) {
        Player().pearls += pearls;
        DataManager::Ins->MarkDirty();
    }
};

TEST_F(FullDisk, KeepsTheOldSaveAndWritesTheProgressOnceThereIsRoom) {
    LaunchWith(ReturningPlayer());
    EarnPearls(50);
    PauseAndReturn();
    const std::string before = dataFolder.Read(DataPath::PLAYER_DATA_FILE);
    ASSERT_EQ(PlayerDataFromJson(before).pearls, 150);

    // Saves fail on a pause, and again by themselves while play goes on.
    for (int round = 0; round < 3; ++round) {
        Fill();
        EarnPearls(10);
        PauseAndReturn();
        for (int frame = 0; frame < 20 * 60; ++frame) {
            Fill();
            Wait();
        }
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("No space left on device")));
        EXPECT_EQ(dataFolder.Read(DataPath::PLAYER_DATA_FILE), before);
        EXPECT_EQ(dataFolder.Read(DataPath::PLAYER_BACKUP_FILE), before);
    }

    Empty();
    Wait(20);
    EXPECT_EQ(SavedPlayer().pearls, 180) << "the autosave writes what the full disk refused";
    Quit();
    Launch();
    EXPECT_EQ(Player().pearls, 180);
}

} // namespace
