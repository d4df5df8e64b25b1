/*
 * Reads the device's clock as local time and converts dates to and from fixed-width text.
 */
#include "Engine/Scene/Calendar.h"

#include "Engine/App.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine::Calendar {

LocalTime Now() {
    return App::GetDevice().clock.Now();
}

Date Today() {
    // Floor also holds before 1970, where a cast would round toward zero into the next day.
    return std::chrono::floor<std::chrono::days>(Now());
}

std::string Format(Date date) {
    const std::chrono::year_month_day day(date);
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

std::optional<Date> Parse(std::string_view text) {
    if (text.size() != std::string_view("yyyy-MM-dd").size())
        return std::nullopt;
    // Stops at the first non-digit and gives 0 if there is none before it; the comparison with
    // Format catches both. "2024-2-011" reads as 2024-02-11, which differs from the text, so it is
    // refused.
    const auto number = [text](std::size_t start, std::size_t digits) {
        unsigned value = 0;
        std::from_chars(text.data() + start, text.data() + start + digits, value);
        return value;
    };
    const auto day = std::chrono::year(static_cast<int>(number(0, 4))) / std::chrono::month(number(5, 2)) /
                     std::chrono::day(number(8, 2));
    // Only the one right spelling of a day reads back as itself.
    return day.ok() && Format(Date(day)) == text ? std::optional(Date(day)) : std::nullopt;
}

} // namespace Engine::Calendar
