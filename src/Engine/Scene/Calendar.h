#pragma once

#include "Engine/Device.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A local calendar date. Dates compare, and `date - std::chrono::days{1}` is the day before.
using Date = std::chrono::local_days;

// The device's local date and time.
namespace Calendar {

LocalTime Now();
Date Today();

// Dates are written "yyyy-MM-dd". Any other text, or a day that does not exist, is no date.
std::string Format(Date date);
std::optional<Date> Parse(std::string_view text);

} // namespace Calendar
} // namespace Engine
