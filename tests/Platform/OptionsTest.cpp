/*
 * Parses made-up command lines and checks the resulting fields or the error. Parse puts a program
 * name in front, as a real command line has one, so the tests list only what follows it.
 */
#include "Platform/Options.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

Options Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "pearl-galley");
    // Throws when the parser returns no options, so a test cannot go on with an empty result.
    return ParseOptions(arguments).value();
}

TEST(Options, EachValueReachesItsField) {
    // A value may follow its option as the next argument or after an equals sign; both forms
    // appear here.
    const Options options = Parse({"--data-dir", "saves", "--content=mod", "--size", "1024x768", "--remote-config",
                                   "https://localhost/config", "--probe-url", "http://localhost/"});
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_EQ(options.contentFolder, "mod");
    EXPECT_EQ(options.screenSize, Engine::Vec2(1024, 768));
    EXPECT_EQ(options.remoteConfigUrl, "https://localhost/config");
    EXPECT_EQ(options.probeUrl, "http://localhost/");
}

TEST(Options, ASwitchTurnsOnItselfAlone) {
    // Pointers to members let each of the four switches be given alone and checked against all
    // four fields, 16 checks in all: its own must be true and the other three false.
    const std::vector<std::pair<const char*, bool Options::*>> switches{
        {"--dev", &Options::developerButtons},
        {"--no-ads", &Options::noAds},
        {"--no-internet-check", &Options::noInternetCheck},
        {"--simulate-offline", &Options::simulateOffline}};
    for (const auto& given : switches)
        for (const auto& [name, field] : switches)
            EXPECT_EQ(Parse({given.first}).*field, field == given.second) << given.first << ' ' << name;
}

TEST(Options, AWrongOneIsNamed) {
    // The first argument of each case is the one that the message must name. The sizes cover text,
    // a missing or extra part, zero, a picture taller than wide, and a number too large for 32
    // bits.
    const std::vector<std::vector<const char*>> cases{{"--fullscreen"},
                                                      {"stray"},
                                                      {"--data-dir"},
                                                      {"--size", "big"},
                                                      {"--size", "1920x"},
                                                      {"--size", "1920x1080x2"},
                                                      {"--size", "0x0"},
                                                      {"--size", "1080x1920"},
                                                      {"--size", "99999999999x1080"},
                                                      {"--remote-config", "file:///etc/passwd"},
                                                      {"--probe-url", "localhost"}};
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { Parse(arguments); }, testing::ThrowsMessage<UsageError>(testing::HasSubstr(arguments[0])))
            << arguments.back();
}

} // namespace
