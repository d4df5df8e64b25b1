/*
 * Runs the game as a program that reads commands from standard input and answers each with a line
 * on standard output. The options are applied first, because the launch reads the settings.
 * Reading and answering then alternate until the input ends or the game quits.
 */
#include "Platform/Program.h"
#include "Playtest/Commands.h"
#include "Playtest/Playtest.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>

namespace {

std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, fault] = std::from_chars(text.begin(), text.end(), seed);
    // Both checks are needed: "" and "-1" give a fault, while "12x" parses as 12 and leaves the x
    // over.
    if (fault != std::errc{} || end != text.end())
        throw std::invalid_argument(fmt::format("'{}' is not a whole number of 0 or more", text));
    return seed;
}

void Serve(Playtest& playtest) {
    // Standard output is for the replies alone; whatever the game prints there goes to standard error.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> replies(fdopen(dup(STDOUT_FILENO), "w"), std::fclose);
    // Must follow the duplication, which holds on to the real output, and precede the launch,
    // which may already print.
    dup2(STDERR_FILENO, STDOUT_FILENO);

    playtest.Launch();
    for (std::string line; playtest.IsRunning() && std::getline(std::cin, line);) {
        std::fputs((Answer(playtest, line) + '\n').c_str(), replies.get());
        // Without this a reply could stay in the buffer while the reader waits for it.
        std::fflush(replies.get());
    }
    playtest.Quit();
}

} // namespace

int main(int argc, char** argv) {
    return Platform::RunProgram([&] {
        Playtest playtest;
        const std::vector<Platform::ExtraOption> extras{
            {"--seed", "N", "Seeds the random numbers (1)",
             [&](const std::string& text) { playtest.settings.seed = ParseSeed(text); }},
            {"--clock", "DATETIME", "The local time at the launch (2026-03-01T12:00:00)",
             [&](const std::string& text) { playtest.SetClock(text); }}};
        if (const auto options = Platform::ParseOptions({argv, argv + argc}, extras)) {
            playtest.settings.options = *options;
            Serve(playtest);
        }
    });
}
