/*
 * Checks that preferences survive a relaunch and that damaged content falls back to the caller's
 * default.
 */
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

using PreferencesTest = EngineTest;
const std::filesystem::path FILE_PATH = "/data/preferences.json";

TEST_F(PreferencesTest, OutliveTheRunEvenAfterAFailedSave) {
    Preferences::SetInt("count", -7);
    Preferences::SetString("name", "Pearl");
    files.failWrites = true;
    Preferences::Save();
    EXPECT_EQ(log.TakeErrors().size(), 1U);

    files.failWrites = false;
    // No second Save is called, yet the values must come back.
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetString("name"), "Pearl");
    // A string read as an int counts as missing.
    EXPECT_EQ(Preferences::GetInt("name", 3), 3);
}

TEST_F(PreferencesTest, ADamagedFileGivesTheDefaults) {
    // The last number is 2^32 + 1, which would wrap to 1 in 32 bits.
    for (const char* text : {"", "{\"count\":", "[1]", R"({"count":1e3})", R"({"count":4294967297})"}) {
        Relaunch();
        files.Replace(FILE_PATH, text);
        EXPECT_EQ(Preferences::GetInt("count", 5), 5) << text;
    }
    EXPECT_EQ(log.Count("Cannot read /data/preferences.json"), 3);
}

} // namespace
