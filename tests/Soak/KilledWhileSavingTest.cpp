#include "Engine/Runtime.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/PlayerDataJson.h"
#include "Platform/DiskFiles.h"
#include "Soak/SoakSettings.h"
#include "Support/BuildFolders.h"
#include "Support/FakeDevice.h"
#include "Support/TemporaryFolder.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <random>

namespace {

using namespace Vexo::Data;

// The n-th record that the saving process writes. Its length changes with n, so that a torn file shows.
PlayerData Record(int n) {
    PlayerData player;
    player.isNewPlayer = false;
    player.pearls = n;
    player.lineLevel = 1 + n % 5;
    for (int fish = 0; fish < 20 + n % 37; ++fish)
        player.AddFishToBag(fmt::format("fish_{:02}", 1 + (n + fish) % 12));
    player.lastDailyClaimTime = fmt::format("2026-03-{:02}", 1 + n % 28);
    return player;
}

constexpr int FIRST_RECORD = 1000;

// The game's own saving, on the real disk, in a process of its own.
class SavingProcess {
public:
    explicit SavingProcess(const std::filesystem::path& folder)
        : _files(folder), _runtime(Device{.files = _files, .network = _network, .clock = _clock},
                                   RuntimeSettings{.contentFolder = ShippedContentFolder(), .seed = 1}) {
        Scene::Root().AddChild("data").Add<DataManager>();
    }

    // The first record is a new player's, who is FIRST_RECORD - 1 here.
    int Saved() const { return Player().isNewPlayer ? FIRST_RECORD - 1 : Player().pearls; }

    // Writes the following records for ever, and tells `report` of each once it is on the disk.
    [[noreturn]] void SaveForever(int report) {
        for (int n = Saved() + 1;; ++n) {
            Player() = Record(n);
            DataManager::Ins->MarkDirty();
            // A pause writes everything before it returns.
            _runtime.SetInBackground(true);
            _runtime.SetInBackground(false);
            if (write(report, &n, sizeof n) != sizeof n)
                _exit(1);
        }
    }

private:
    Platform::DiskFiles _files;
    ScriptedNetwork _network;
    ManualClock _clock;
    Runtime _runtime;
};

// The records that the process has reported as written, up to its end.
int LastReported(int pipe, int before) {
    int n = before;
    int read = 0;
    while (::read(pipe, &read, sizeof read) == sizeof read)
        n = read;
    return n;
}

// Every launch after a kill finds the record before the one that was being written, or that one, whole.
TEST(KilledWhileSaving, LeavesThePreviousRecordOrTheNewOne) {
    const TemporaryFolder folder;
    std::mt19937_64 random(Soak::Settings().firstSeed);
    int saved = FIRST_RECORD - 1;
    int records = 0;
    for (int round = 0; round < Soak::Settings().kills; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            try {
                SavingProcess(folder.Path()).SaveForever(ends[1]);
            } catch (...) {
                _exit(2);
            }
        }
        close(ends[1]);

        // Most kills land in the middle of the saving, some during the start.
        const int first = std::uniform_int_distribution(0, 9)(random);
        if (first != 0) {
            pollfd started{.fd = ends[0], .events = POLLIN};
            poll(&started, 1, 10'000);
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 20'000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself, with " << WEXITSTATUS(status);
        const int reported = LastReported(ends[0], saved);
        close(ends[0]);
        records += reported - saved;

        const SavingProcess next(folder.Path());
        const int found = next.Saved();
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "kill " << round << ": record " << found << " after " << reported << " was reported";
        if (found >= FIRST_RECORD) {
            EXPECT_EQ(ToJson(Player()), ToJson(Record(found))) << "kill " << round;
        }
        saved = found;
    }
    RecordProperty("records", records);
}

} // namespace
