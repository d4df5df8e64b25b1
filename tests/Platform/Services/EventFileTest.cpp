/*
 * Appends events to files in a temporary folder and reads back what was kept.
 */
#include "Platform/Services/EventFile.h"

#include "Support/LogRecorder.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using Platform::EventFile;

TEST(EventFile, KeepsTheLatestWholeLinesWithinItsBoundAcrossLaunches) {
    const TemporaryFolder folder;
    // A new object per event stands for a launch. A line takes 8 bytes, so 16 hold two: the third
    // event moves 1 and 2 to the old file, and the fifth replaces them with 3 and 4.
    for (int n = 1; n <= 5; ++n)
        EventFile(folder.Path() / "events", 16).Append({{"n", n}});
    EXPECT_EQ(folder.Read("events.old"), "{\"n\":3}\n{\"n\":4}\n");
    EXPECT_EQ(folder.Read("events"), "{\"n\":5}\n");
}

TEST(EventFile, WarnsOnceWhileItCannotWriteAndThenGoesOn) {
    const TemporaryFolder folder;
    const LogRecorder log;
    EventFile file(folder.Path() / "later/events");
    file.Append({{"n", 1}});
    file.Append({{"n", 2}});
    std::filesystem::create_directory(folder.Path() / "later");
    file.Append({{"n", 3}});
    EXPECT_EQ(log.Count("Cannot write events"), 1);
    EXPECT_EQ(folder.Read("later/events"), "{\"n\":3}\n");
}
