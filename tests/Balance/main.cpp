/*
 * Command-line options fill one settings object, from which the game is made, and the bot then
 * drives that game and reports each goal through a callback. The finished list of goals is judged
 * by one of two rules, chosen by the limit asked for and not by the time played. Faults are
 * gathered and printed together before a single exception ends the run.
 */
#include "Balance/Bot.h"
#include "Platform/Program.h"
#include "Support/TemporaryFolder.h"

#include <charconv>
#include <cstdio>

// Plays a new game to its end, and prints the game time at which each goal was reached. It fails when the goals take
// longer than the pace that the game is tuned for, or when a short round falls behind that pace.
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

int Parse(std::string_view text) {
    int value = 0;
    const auto [end, fault] = std::from_chars(text.begin(), text.end(), value);
    // Empty text and numbers too large for an int come back as a fault, but "12x" parses as 12
    // without one; the check on `end` is what refuses it.
    if (fault != std::errc{} || end != text.end() || value < 0)
        throw std::invalid_argument(fmt::format("'{}' is not a whole number of 0 or more", text));
    return value;
}

std::string Clock(seconds time) {
    return fmt::format("{}:{:02}:{:02}", time.count() / 3600, time.count() / 60 % 60, time.count() % 60);
}

} // namespace

int main(int argc, char** argv) {
    return Platform::RunProgram([&] {
        PlaytestSettings settings;
        minutes limit = hours(8);
        std::filesystem::path shots;
        const std::vector<Platform::ExtraOption> extras{
            {"--seed", "N", "Seeds the random numbers (1)",
             [&](const std::string& text) { settings.seed = static_cast<std::uint64_t>(Parse(text)); }},
            {"--minutes", "N",
             "Stops after this much game time (480); a round of less than 2 hours checks the early pace",
             [&](const std::string& text) { limit = minutes(Parse(text)); }},
            {"--shots", "FOLDER", "Saves what the player sees as each goal is reached",
             [&](const std::string& text) { shots = text; }}};
        const auto options = Platform::ParseOptions({argv, argv + argc}, extras);
        if (!options)
            return;
        // The seed sits beside `options` and not in it, so this assignment leaves what --seed
        // stored.
        settings.options = *options;
        // A new save, unless the caller wants to keep it.
        const TemporaryFolder newSave;
        // `newSave` is declared before `game` and so is destroyed after it, even when an exception
        // unwinds the lambda.
        if (settings.options.dataFolder.empty())
            settings.options.dataFolder = newSave.Path();
        Playtest game(settings);
        BalanceBot bot(game);
        if (!shots.empty())
            std::filesystem::create_directories(shots);
        bot.Play(limit, [&](const BalanceBot::Goal& goal) {
            std::printf("%9s  %s\n", Clock(*goal.reachedAt).c_str(), goal.name.c_str());
            std::fflush(stdout);
            // Seconds padded to five digits make the files sort by time: 754 becomes 00754, and
            // the default 8 hours are 28800.
            if (!shots.empty())
                game.SaveShot(shots / fmt::format("{:05} {}.png", goal.reachedAt->count(), goal.name));
        });
        const seconds played = bot.Elapsed();
        game.Quit();

        std::vector<std::string> faults;
        const auto& goals = bot.Goals();
        const auto missed = std::ranges::count_if(goals, [](const auto& goal) { return !goal.reachedAt; });
        std::printf("%9s  %zu of %zu goals reached\n", Clock(played).c_str(), goals.size() - missed, goals.size());
        if (limit >= hours(2)) {
            // `played` is the time that the whole list took only when nothing was missed, so that
            // case is ruled out first.
            if (missed > 0)
                faults.push_back(fmt::format("{} goals were not reached in {}", missed, Clock(played)));
            else if (played < hours(2) || played > hours(6))
                faults.push_back(fmt::format("everything took {}, not 2 to 6 hours", Clock(played)));
        } else {
            // At first an upgrade comes every few minutes.
            const auto upgrades = std::ranges::count_if(goals, [](const auto& goal) {
                return goal.reachedAt && goal.name.find(" level ") != std::string::npos;
            });
            // The division yields a whole count, rounded down: 30 minutes expect 7 upgrades, and
            // less than 4 minutes expect none.
            if (const auto expected = played / minutes(4); upgrades < expected)
                faults.push_back(
                    fmt::format("{} upgrades in {}, fewer than one in 4 minutes", upgrades, Clock(played)));
        }
        for (const std::string& fault : faults)
            std::fprintf(stderr, "%s\n", fault.c_str());
        if (!faults.empty())
            throw Engine::FatalError("the game is off its pace");
    });
}
