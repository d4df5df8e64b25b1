/*
 * Writes the layer's prefixed log lines and turns text into flags and numbers.
 */
#include "TessalySDK/TY_Utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace TessalySDK::TY_Utils {

void Log(std::string_view message, Engine::Log::Level type) {
    Engine::Log::Write(type, fmt::format("====> Tessaly SDK: {}", message));
}

// The parameters are taken by value so that they live in the coroutine through the wait.
Engine::Routine DelayCallBackByRealTime(std::function<void()> callback, float time) {
    co_await Engine::RealSeconds{time};
    callback();
}

bool StringToBool(std::string_view input) {
    return ParseBool(input).value_or(false);
}

std::optional<bool> ParseBool(std::string_view input) {
    const auto is = [input](std::string_view word) {
        // Only the input is lowered, so `word` must be in lower case already.
        return std::ranges::equal(input, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (is("true"))
        return true;
    if (is("false"))
        return false;
    return {};
}

std::optional<int> ParseInt(std::string_view input) {
    int value = 0;
    const char* end = input.data() + input.size();
    const auto result = std::from_chars(input.data(), end, value);
    // The whole text has to be a number in range: "12" gives 12, while "12a", " 12", "+12" and ""
    // give nothing.
    if (result.ec != std::errc{} || result.ptr != end)
        return {};
    return value;
}

} // namespace TessalySDK::TY_Utils
