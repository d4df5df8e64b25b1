#pragma once

#include "Game/Utils/Data/DataManager.h"
#include "Playtest/Playtest.h"
#include "Support/LogRecorder.h"
#include "Support/RecordingAudio.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

// The whole game under the driver, on a data folder of its own. A test changes `settings` as it needs, then launches.
// It fails if an error is logged that it has not taken with log.TakeErrors().
class GameTest : public testing::Test, public Playtest {
protected:
    GameTest();
    void TearDown() override;

    // Launch() starts a first run; this starts from a save file that holds `player`, who has consented to ads.
    void LaunchWith(const Vexo::Data::PlayerData& player);
    // A record that has the tutorial and the quests' introduction behind it.
    static Vexo::Data::PlayerData ReturningPlayer();
    // The record as the save file holds it now.
    Vexo::Data::PlayerData SavedPlayer() const;

    // Saves "<test>-<name>.png" if the environment variable PEARL_SHOTS names a folder.
    void Shot(std::string_view name);

    LogRecorder log;
    RecordingAudio audio;
    TemporaryFolder dataFolder;
};
