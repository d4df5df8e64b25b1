/*
 * Writes log lines to standard error with their markup tags resolved. WriteToConsole puts a tagged
 * prefix for the level in front of the line, and RenderLogTags walks through the result, asking
 * CodeOf about each bracketed piece. On a terminal a known tag becomes an escape code; elsewhere
 * it disappears.
 */
#include "Platform/ConsoleLog.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>

namespace Platform {
namespace {

using Engine::Log::Level;

constexpr std::string_view COLOR_TAG = "color=";
constexpr std::size_t HEX_COLOR_SIZE = 7;

struct NamedColor {
    std::string_view name;
    int code;
};
constexpr std::array<NamedColor, 9> COLORS{{{"red", 31},
                                            {"green", 32},
                                            {"lime", 92},
                                            {"yellow", 93},
                                            {"orange", 33},
                                            {"blue", 34},
                                            {"magenta", 35},
                                            {"cyan", 36},
                                            {"white", 97}}};

std::string ColorCode(std::string_view color) {
    if (color.starts_with('#') && color.size() >= HEX_COLOR_SIZE) {
        unsigned rgb = 0;
        // Digits after the sixth are ignored, and if none can be parsed the colour stays 0, black.
        std::from_chars(color.data() + 1, color.data() + HEX_COLOR_SIZE, rgb, 16);
        // "#ff8000" gives 255, 128 and 0.
        return fmt::format("\033[38;2;{};{};{}m", rgb >> 16U, rgb >> 8U & 0xffU, rgb & 0xffU);
    }
    const auto* named = std::ranges::find(COLORS, color, &NamedColor::name);
    // An unknown name yields an empty code, which CodeOf passes on as a tag it knows, so the tag
    // is still removed from the text.
    return named == COLORS.end() ? "" : fmt::format("\033[{}m", named->code);
}

// Nothing for text in angle brackets that is no tag.
std::optional<std::string> CodeOf(std::string_view tag) {
    if (tag == "b")
        return "\033[1m";
    if (tag == "/b")
        return "\033[22m";
    // Returns to the terminal's default colour, not to that of an enclosing tag.
    if (tag == "/color")
        return "\033[39m";
    if (tag.starts_with(COLOR_TAG))
        return ColorCode(tag.substr(COLOR_TAG.size()));
    return std::nullopt;
}

std::string_view PrefixOf(Level level) {
    switch (level) {
    case Level::Warning: return "<color=yellow>warning:</color> ";
    case Level::Error: return "<color=red>error:</color> ";
    case Level::Info: break;
    }
    return "";
}

} // namespace

std::string RenderLogTags(std::string_view line, bool forTerminal) {
    std::string text;
    while (!line.empty()) {
        const std::size_t end = line.starts_with('<') ? line.find('>') : std::string_view::npos;
        const auto code = end == std::string_view::npos ? std::nullopt : CodeOf(line.substr(1, end - 1));
        // Without a code only the one character is copied, and the scan resumes right behind it.
        // In "<3 <b>" the first bracket pairs with the last, "3 <b" is no tag, and the real "<b>"
        // is still found later.
        if (!code)
            text += line.front();
        else if (forTerminal)
            text += *code;
        line.remove_prefix(code ? end + 1 : 1);
    }
    return text;
}

void WriteToConsole(Level level, std::string_view line) {
    const bool terminal = isatty(STDERR_FILENO) != 0;
    const std::string text = RenderLogTags(fmt::format("{}{}", PrefixOf(level), line), terminal);
    // The reset ends a tag that the line left open, so its style doesn't run into the next line.
    std::fputs((text + (terminal ? "\033[0m\n" : "\n")).c_str(), stderr);
}

} // namespace Platform
