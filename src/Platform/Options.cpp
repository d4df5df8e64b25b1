/*
 * Reads the command line with CLI11 into an Options value. Options that take a value go through
 * AddOption(), which turns a reader's std::invalid_argument into an error of the library. The
 * readers and switches write through references into the local value of ParseOptions(), which has
 * to stay in place until parsing is over.
 */
#include "Platform/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <sstream>

namespace Platform {
namespace {

constexpr int MIN_SIDE = 240;
constexpr int MAX_SIDE = 8192;

// The stream must reach its end while reading the height, so "1920x1080p" is refused, and so is a
// trailing space. A number too large for an int fails the stream. Testing that the height is at
// least 240, the width no less than the height and no more than 8192 bounds both sides; a square
// such as 240x240 passes.
Engine::Vec2 ReadSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char separator = 0;
    stream >> width >> separator >> height;
    if (!stream || !stream.eof() || separator != 'x' || height < MIN_SIDE || width < height || width > MAX_SIDE)
        throw std::invalid_argument(fmt::format(
            "'{}' is not a landscape size such as 1920x1080, with sides from {} to {}", text, MIN_SIDE, MAX_SIDE));
    return {width, height};
}

std::string ReadUrl(const std::string& text) {
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        throw std::invalid_argument(fmt::format("'{}' is not an http:// or https:// address", text));
    return text;
}

void AddOption(CLI::App& app, const ExtraOption& option) {
    // Holds a copy of the option, because AddGameOptions() passes temporaries that are gone by the
    // time the parser calls the reader.
    const auto read = [option](const std::string& value) {
        try {
            option.read(value);
        } catch (const std::invalid_argument& fault) {
            // A ValidationError is also a CLI::ParseError, so ParseOptions() catches it and makes
            // a UsageError of it.
            throw CLI::ValidationError(option.name, fault.what());
        }
    };
    app.add_option_function<std::string>(option.name, read, option.description)->type_name(option.valueName);
}

void AddGameOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Pearl Galley " PEARL_VERSION);
    AddOption(app, {"--data-dir", "FOLDER", "Keep the save file and the preferences here",
                    [&](const std::string& text) { options.dataFolder = text; }});
    AddOption(app, {"--content", "FOLDER", "Read the tables, pictures and sounds from here",
                    [&](const std::string& text) { options.contentFolder = text; }});
    AddOption(app, {"--size", "WIDTHxHEIGHT", "The screen that the game sees (1920x1080)",
                    [&](const std::string& text) { options.screenSize = ReadSize(text); }});
    AddOption(app, {"--remote-config", "URL", "Fetch the remote configuration, a JSON object, from here",
                    [&](const std::string& text) { options.remoteConfigUrl = ReadUrl(text); }});
    AddOption(app, {"--probe-url", "URL", "The page to ask for when checking the connection",
                    [&](const std::string& text) { options.probeUrl = ReadUrl(text); }});

    // The library writes straight into the field, so a switch that is not given leaves the
    // default. The group puts these under a heading of their own in the help.
    const auto addSwitch = [&](const char* name, bool& value, const char* description) {
        app.add_flag(name, value, description)->group("Developer switches");
    };
    addSwitch("--dev", options.developerButtons, "Show the developer buttons");
    addSwitch("--no-ads", options.noAds, "Skip the start of remote values, consent, ads and the connection watch");
    addSwitch("--no-internet-check", options.noInternetCheck, "Do not watch the connection");
    addSwitch("--simulate-offline", options.simulateOffline, "Behave as if there were no connection");
}

} // namespace

std::optional<Options> ParseOptions(std::span<const char* const> arguments, const std::vector<ExtraOption>& extras) {
    Options options;
    CLI::App app("Pearl Galley: fish, cook and feed the creatures of the sea.");
    AddGameOptions(app, options);
    for (const ExtraOption& extra : extras)
        AddOption(app, extra);

    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& answered) {
        // CLI11 leaves parse() by an exception for --help and --version too. Success derives from
        // ParseError, so it must be caught first, or a request for help would end as a UsageError.
        // exit() prints the text that was asked for.
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& fault) {
        throw UsageError(fmt::format("{} (see --help)", fault.what()));
    }
    return options;
}

} // namespace Platform
