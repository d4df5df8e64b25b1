/*
 * Damages a text at random, drawing from the caller's generator. A text that parses as JSON mostly
 * has whole values replaced or erased in its parsed form and is then written out again. Other
 * texts, and some valid ones, are damaged as plain bytes, with no care for what still parses.
 */
#include "Soak/Mutation.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <limits>
#include <vector>

namespace Soak {
namespace {

using Json = nlohmann::json;

int Between(int low, int high, std::mt19937_64& random) {
    return std::uniform_int_distribution(low, high)(random);
}

// Values that a reader could take for granted are never there.
Json OddValue(const Json& was, std::mt19937_64& random) {
    switch (Between(0, 19, random)) {
    case 0: return nullptr;
    case 1: return Between(0, 1, random) == 1;
    case 2: return 0;
    case 3: return -1;
    case 4: return std::numeric_limits<int>::max();
    case 5: return std::numeric_limits<int>::min();
    case 6: return std::numeric_limits<std::int64_t>::max();
    case 7: return 1e308;
    case 8: return -1e308;
    case 9: return 0.5;
    case 10: return "";
    case 11: return std::string(20'000, 'x');
    case 12: return "fish_99";
    case 13: return "9999-99-99";
    case 14: return std::string("\0\xff", 2);
    case 15: return Json::array();
    case 16: return Json::object();
    case 17: return Json::array({was, was, was});
    case 18: {
        // Braces would make an array that holds this one.
        Json many = std::vector<Json>(5'000, was);
        return many;
    }
    // Only a roll of 19 comes here. A number changes its sign, so 25 becomes -25.0, and anything
    // else becomes a small whole number.
    default: return was.is_number() ? Json(-was.get<double>()) : Json(Between(-1000, 1000, random));
    }
}

void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_structured())
        for (Json& child : node)
            Collect(child, nodes);
}

std::string MutateJson(Json document, std::mt19937_64& random) {
    for (int change = Between(1, 3, random); change > 0; --change) {
        // The pointers are gathered anew for each change, since replacing or erasing a node can
        // free those below it.
        std::vector<Json*> nodes;
        Collect(document, nodes);
        // The root is in the list too, so there is at least one node to pick, and the whole
        // document may be replaced.
        Json& node = *nodes[static_cast<std::size_t>(Between(0, static_cast<int>(nodes.size()) - 1, random))];
        if (node.is_object() && !node.empty() && Between(0, 2, random) == 0)
            node.erase(std::next(node.begin(), Between(0, static_cast<int>(node.size()) - 1, random)));
        else
            node = OddValue(node, random);
    }
    // OddValue can put in a string that is not valid UTF-8. The default handler would throw on it;
    // this one writes a replacement character.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string MutateBytes(std::string text, std::mt19937_64& random) {
    // An empty text has no position that `at` could pick.
    if (text.empty()) {
        text.assign(static_cast<std::size_t>(Between(1, 64, random)), '\0');
        return text;
    }
    const auto at = [&] { return static_cast<std::size_t>(Between(0, static_cast<int>(text.size()) - 1, random)); };
    switch (Between(0, 4, random)) {
    case 0:
        for (int flip = Between(1, 8, random); flip > 0; --flip) {
            char& byte = text[at()];
            byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (1U << Between(0, 7, random)));
        }
        break;
    // The new length is below the old one, so at least one byte is lost, and perhaps all.
    case 1: text.resize(at()); break;
    case 2: text.erase(at(), static_cast<std::size_t>(Between(1, 64, random))); break;
    case 3: {
        const std::size_t from = at();
        text.insert(at(), text.substr(from, static_cast<std::size_t>(Between(1, 256, random))));
        break;
    }
    default: {
        // The zero byte needs its length given, because a plain literal would end before it.
        constexpr std::array<std::string_view, 6> JUNK{
            std::string_view("\0", 1), "\xff\xfe", "{", "]", "\"", "1e999999"};
        text.insert(at(), JUNK[static_cast<std::size_t>(Between(0, JUNK.size() - 1, random))]);
    }
    }
    return text;
}

} // namespace

std::string Mutate(std::string_view text, std::mt19937_64& random) {
    Json document = Json::parse(text, nullptr, false);
    // Rolls 0 to 6 of ten keep valid JSON parseable.
    if (!document.is_discarded() && Between(0, 9, random) < 7)
        return MutateJson(std::move(document), random);
    return MutateBytes(std::string(text), random);
}

} // namespace Soak
