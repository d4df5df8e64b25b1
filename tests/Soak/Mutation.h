#pragma once

#include <random>
#include <string>
#include <string_view>

namespace Soak {

// A damaged copy of a file, as a bad disk, an old version or a curious player leaves it. A JSON text mostly stays
// JSON, with values that its reader does not expect; otherwise bytes are changed, lost, repeated or cut off.
std::string Mutate(std::string_view text, std::mt19937_64& random);

} // namespace Soak
