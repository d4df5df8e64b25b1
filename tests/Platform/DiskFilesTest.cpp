/*
 * Checks file storage on a real temporary folder: whole-file replacement, failed writes,
 * concurrent writers and the hold that one instance has on its folder.
 */
#include "Platform/DiskFiles.h"

#include "Engine/Failure.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <future>

using Platform::DiskFiles;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(DiskFiles, ReplacesReadsAndRemovesWholeFiles) {
    const TemporaryFolder folder;
    DiskFiles files(folder.Path() / "not/yet/there");
    const auto path = files.DataFolder() / "player.json";
    EXPECT_EQ(files.Read(path), std::nullopt);

    // The explicit length keeps the zero byte inside the string. An empty file must read as empty
    // text, not as absent.
    for (const std::string& bytes : {std::string(100'000, 'x'), std::string("a\0b", 3), std::string()}) {
        files.Replace(path, bytes);
        EXPECT_EQ(files.Read(path), bytes);
    }
    EXPECT_TRUE(files.Remove(path));
    EXPECT_FALSE(files.Remove(path));
}

TEST(DiskFiles, AFullDiskLeavesTheOldBytes) {
    const TemporaryFolder folder;
    DiskFiles files(folder.Path());
    folder.Write("player.json", "old");
    // Replace writes to this temporary name first; the link sends those bytes to a device that is
    // always full.
    std::filesystem::create_symlink("/dev/full", folder.Path() / "player.json.tmp");

    EXPECT_THAT([&] { files.Replace(folder.Path() / "player.json", "new"); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("player.json"), HasSubstr("No space left"))));
    EXPECT_EQ(folder.Read("player.json"), "old");
    EXPECT_FALSE(exists(folder.Path() / "player.json.tmp"));
}

TEST(DiskFiles, AReaderNeverSeesAMixtureOfTwoWriters) {
    const TemporaryFolder folder;
    DiskFiles files(folder.Path());
    const auto path = folder.Path() / "player.json";
    const auto writeAndCheck = [&](char letter) {
        for (int round = 0; round < 10; ++round) {
            files.Replace(path, std::string(200'000, letter));
            const std::string bytes = files.Read(path).value();
            // Both writers use one path, so a reader may get either letter, but always 200,000 of
            // the same one.
            ASSERT_TRUE(bytes == std::string(200'000, 'a') || bytes == std::string(200'000, 'b'));
        }
    };
    auto other = std::async(std::launch::async, writeAndCheck, 'a');
    writeAndCheck('b');
    other.get();
}

TEST(DiskFiles, AFileThatCannotBeReadIsNotTakenForAbsent) {
    const TemporaryFolder folder;
    // A directory in the file's place makes the read fail although the path exists; returning
    // nullopt would make it look like a first start.
    create_directory(folder.Path() / "player.json");
    EXPECT_THAT([&] { DiskFiles(folder.Path()).Read(folder.Path() / "player.json"); },
                ThrowsMessage<std::exception>(HasSubstr("player.json")));
}

TEST(DiskFiles, OneCopyHoldsAFolderAtATime) {
    const TemporaryFolder folder;
    const auto open = [&] { const DiskFiles files(folder.Path()); };
    {
        const DiskFiles first(folder.Path());
        EXPECT_THAT(open, ThrowsMessage<Engine::FatalError>(HasSubstr("already running")));
    }
    // Opening works again once the first instance has been destroyed, so its destructor must
    // release the folder.
    EXPECT_NO_THROW(open());
}

} // namespace
