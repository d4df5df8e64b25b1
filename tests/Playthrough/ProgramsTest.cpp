/*
 * Runs the built programs as separate processes and judges them by exit status, output and errors.
 * Start does the running: it puts the input in a file, goes through the shell and reads back what
 * was written. Replies builds on it for playtest, which answers in one JSON value per line.
 * Relative paths on the command lines lie in the temporary folder, where CopyContentTo also puts
 * the content that a test is going to damage.
 */
#include "Platform/DiskFiles.h"
#include "Support/BuildFolders.h"
#include "Support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <sstream>

using nlohmann::json;
using testing::HasSubstr;

namespace {

// Runs the built programs as a user would, from a folder of the test's own and with no display.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    // The quoted program folder and the bare start of the command line join into one shell word,
    // and the rest splits into arguments. Output and errors go to the same two files each time, so
    // an Outcome holds its own copy of them.
    Outcome Start(std::string_view commandLine, std::string_view input = {}) const {
        folder.Write("input", input);
        const std::string command = fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                                "'{}'/{} <input >output 2>errors",
                                                folder.Path().string(), ProgramFolder().string(), commandLine);
        const int status = std::system(command.c_str());
        // std::system returns a wait status and not the exit code, hence the macros. An abnormal
        // end becomes -1, which no test expects.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("output"), folder.Read("errors")};
    }

    std::vector<json> Replies(std::string_view options, std::string_view commands) const {
        const Outcome outcome = Start(fmt::format("playtest {}", options), commands);
        // An ASSERT cannot stand in a function that returns a value, so after a failure the lines
        // that did arrive are still parsed. A line that is no JSON throws and fails the test.
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        std::vector<json> replies;
        std::istringstream lines(outcome.output);
        for (std::string line; std::getline(lines, line);)
            replies.push_back(json::parse(line));
        return replies;
    }

    void CopyContentTo(const char* name) const {
        std::filesystem::copy(ShippedContentFolder(), folder.Path() / name, std::filesystem::copy_options::recursive);
    }

    TemporaryFolder folder;
};

TEST_F(Programs, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir"}, {"--version", "Pearl Galley"}}) {
        // Start has removed the display variables, so both options have to be answered before a
        // window is needed.
        const Outcome outcome = Start(fmt::format("pearl-galley {}", option));
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, HasSubstr(text));
    }
}

TEST_F(Programs, BadInputIsNamedInOneMessageAndFails) {
    // Each copy is spoilt in one way: a table missing, a table that breaks off inside its array, a
    // picture missing, a sound missing.
    for (const char* content : {"no-table", "bad-table", "no-picture", "no-clip"})
        CopyContentTo(content);
    remove(folder.Path() / "no-table/sounds.json");
    folder.Write("bad-table/music.json", "{\"musics\": [");
    remove(folder.Path() / "no-picture/art/ui/pearl.svg");
    remove(folder.Path() / "no-clip/audio/effects/claim.ogg");
    // A plain file where a folder would be needed, so file/data cannot be created.
    folder.Write("file", "");
    // Holds the folder "taken" for as long as it lives, so it has to outlast the loop for the
    // "already running" case.
    const Platform::DiskFiles firstCopy(folder.Path() / "taken");

    struct Case {
        const char* commandLine;
        int status;
        const char* named;
    };
    // Status 2 goes with options that are refused, 1 with whatever fails after they have been
    // read. The clock value has the right form, but February has no 30th.
    for (const Case c : {Case{"pearl-galley --fullscreen", 2, "--fullscreen"},
                         {"playtest --seed -1", 2, "--seed"},
                         {"playtest --clock 2026-02-30T12:00:00", 2, "--clock"},
                         {"pearl-galley --data-dir data", 1, "no display"},
                         {"pearl-galley --data-dir file/data", 1, "file/data"},
                         {"pearl-galley --data-dir taken", 1, "already running"},
                         {"pearl-galley --data-dir data --content nowhere", 1, "nowhere"},
                         {"playtest --data-dir data --content no-table", 1, "sounds.json"},
                         {"playtest --data-dir data --content bad-table", 1, "music.json"},
                         {"playtest --data-dir data --content no-picture", 1, "ui/pearl"},
                         {"playtest --data-dir data --content no-clip", 1, "effects/claim"}}) {
        const Outcome outcome = Start(c.commandLine);
        EXPECT_EQ(outcome.status, c.status) << c.commandLine;
        // As [^\n]* cannot cross a line break, "error:" and the named text have to share a line,
        // and the $ makes it the last one.
        EXPECT_THAT(outcome.errors, testing::ContainsRegex(fmt::format("error: [^\n]*{}[^\n]*\n$", c.named)));
    }
}

TEST_F(Programs, PlaytestAnswersEachLineUntilItQuits) {
    // Each command with whether it should succeed. The rest of a shot line is the file name,
    // spaces included. The empty line needs a reply as well, and so does the byte \xff, which is
    // not valid UTF-8 and must not spoil the JSON of the answer.
    const std::vector<std::pair<std::string, bool>> commands{{"wait 0", true},
                                                             {"press 5 5", true},
                                                             {"move 6.5 7", true},
                                                             {"release", true},
                                                             {"background", true},
                                                             {"foreground", true},
                                                             {"clock 2026-03-02T08:00:00", true},
                                                             {"network off", true},
                                                             {"shot a picture.png", true},
                                                             {"", false},
                                                             {"dance\xff", false},
                                                             {"wait soon", false},
                                                             {"wait -1", false},
                                                             {"press 5", false},
                                                             {"release now", false},
                                                             {"tap nothing", false},
                                                             {"clock tomorrow", false},
                                                             {"network maybe", false},
                                                             {"shot nowhere/a.png", false},
                                                             {"quit", true}};
    std::string input;
    for (const auto& command : commands)
        input += command.first + '\n';

    // The "look" comes after "quit" and must go unanswered: 21 lines are sent, and 20 replies are
    // expected.
    const std::vector<json> replies = Replies("--data-dir data --size 640x360", input + "look\n");
    ASSERT_EQ(replies.size(), commands.size());
    for (std::size_t line = 0; line < commands.size(); ++line) {
        EXPECT_EQ(replies[line]["ok"], commands[line].second) << commands[line].first;
        // Not equal, because an error belongs in a reply exactly when the command failed.
        EXPECT_NE(replies[line].contains("error"), commands[line].second) << commands[line].first;
    }
    // The start of the signature that opens every PNG file.
    EXPECT_THAT(folder.Read("a picture.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(Programs, TwoRunsWithOneSeedAgree) {
    // Each run has a data folder of its own, so the second does not begin with what the first
    // saved. The commands contain no "quit", so the end of the input has to end the program with
    // status 0.
    const auto play = [this](const char* data, int seed) {
        return Replies(fmt::format("--data-dir {} --seed {}", data, seed),
                       "wait 8\ntap btnAccept\nwait 8\npress 400 800\nmove 300 800\nwait 1\nrelease\nlook\n");
    };
    const std::vector<json> first = play("first", 7);
    // Makes sure that the final "look" described a scene; otherwise two runs that failed alike
    // would also agree.
    ASSERT_TRUE(first.back().contains("objects"));
    // Compares every reply and not just the last, so a difference along the way counts too.
    EXPECT_TRUE(play("second", 7) == first);
}

} // namespace
