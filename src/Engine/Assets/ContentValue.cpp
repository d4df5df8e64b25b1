/*
 * Reads JSON content through small values that each carry their file and their key path. Load
 * parses a file into one shared document; operator[] and Items hand out values that point into it
 * and keep all of it alive. A null pointer marks a missing value, which Or can replace. The typed
 * readers check kind and range, and Fail turns a fault into a ContentError that names the place.
 */
#include "Engine/Assets/ContentValue.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Compares as double, before the cast, so a number that does not fit the target type is reported
// and never converted.
template <class Number> Number Within(const ContentValue& value, double number, Number min, Number max) {
    if (number < min)
        value.Fail(fmt::format("must be at least {}, not {}", min, number));
    if (number > max)
        value.Fail(fmt::format("must be at most {}, not {}", max, number));
    return static_cast<Number>(number);
}

// An asset's own complaint is told as a fault of the value that names it.
template <class Asset> Asset LoadNamedBy(const ContentValue& value) {
    // Read outside the try: an error from String already names the place and would otherwise be
    // wrapped a second time.
    const std::string key = value.String();
    try {
        return Asset::Load(key);
    } catch (const ContentError& error) {
        value.Fail(error.what());
    }
}

} // namespace

ContentValue::ContentValue(std::shared_ptr<const Json> json, std::string file, std::string key)
    : _json(std::move(json)), _file(std::move(file)), _key(std::move(key)) {}

ContentValue ContentValue::Load(std::string_view path) {
    const std::string file = Assets::PathOf(path).string();
    std::ifstream stream(file);
    if (!stream)
        throw ContentError(file + ": cannot be opened");
    try {
        return {std::make_shared<const Json>(Json::parse(stream)), file, ""};
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: is not valid JSON: {}", file, error.what()));
    }
}

ContentValue ContentValue::operator[](std::string_view key) const {
    // Only the last step of a chain may be missing: if "a" is absent, value["a"] is fine but
    // value["a"]["b"] throws here.
    const Json& object = Expect(_json && _json->is_object(), "an object");
    const auto member = object.find(key);
    // The pointer aims at the member but shares ownership of the whole document.
    return {member == object.end() ? nullptr : std::shared_ptr<const Json>(_json, &*member), _file,
            _key.empty() ? std::string(key) : fmt::format("{}.{}", _key, key)};
}

ContentValue ContentValue::Or(bool fallback) const {
    return OrJson(fallback);
}

ContentValue ContentValue::Or(int fallback) const {
    return OrJson(fallback);
}

ContentValue ContentValue::Or(float fallback) const {
    return OrJson(fallback);
}

// Without this overload a string literal would convert to bool.
ContentValue ContentValue::Or(const char* fallback) const {
    return OrJson(fallback);
}

bool ContentValue::Bool() const {
    return Expect(_json && _json->is_boolean(), "true or false").get<bool>();
}

int ContentValue::Int(int min, int max) const {
    // Read as double, so 3000000000 fails the upper bound instead of wrapping into an int. 3.0 is
    // not a whole number here.
    return Within(*this, Expect(_json && _json->is_number_integer(), "a whole number").get<double>(), min, max);
}

float ContentValue::Float(float min, float max) const {
    const double number = Expect(_json && _json->is_number(), "a number").get<double>();
    // Rounded first, so that 0.1 in a file meets a bound of 0.1f.
    const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
    // A number such as 1e300 stays a double, as no float can hold it, and so fails the upper
    // bound.
    return Within(*this, fits ? static_cast<float>(number) : number, min, max);
}

std::string ContentValue::String() const {
    return Expect(_json && _json->is_string(), "a text").get<std::string>();
}

Vec2 ContentValue::Vector() const {
    Expect(_json && _json->is_array() && _json->size() == 2, "a pair [x, y]");
    const std::vector<ContentValue> items = Items();
    return {items[0].Float(), items[1].Float()};
}

Color ContentValue::Tint() const {
    std::string text = String();
    if (text.size() == std::string_view("#rrggbb").size())
        text += "ff";
    std::uint32_t rgba = 0;
    // Taken after the append, which may move the text.
    const char* end = text.data() + text.size();
    // The size is tested first, so the later tests have nine characters to look at. Parsing must
    // stop at the very end, which rejects "#ff9f3cxy".
    Expect(text.size() == std::string_view("#rrggbbaa").size() && text.front() == '#' &&
               std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
           "a colour like #ff9f3c");
    // "#ff9f3c" has become 0xff9f3cff: the shift leaves 0xff9f3c, and the low byte gives an alpha
    // of 255 / 255 = 1.
    return Color::Hex(rgba >> 8U, static_cast<float>(rgba & 0xffU) / 255);
}

Sprite ContentValue::Picture() const {
    return LoadNamedBy<Sprite>(*this);
}

AudioClip ContentValue::Clip() const {
    return LoadNamedBy<AudioClip>(*this);
}

std::vector<ContentValue> ContentValue::Items(std::size_t atLeast) const {
    const Json& list = Expect(_json && _json->is_array(), "a list");
    if (list.size() < atLeast)
        Fail(fmt::format("must hold at least {}, not {}", atLeast, list.size()));
    std::vector<ContentValue> items;
    items.reserve(list.size());
    // The size before each push is the index of the item, so the third item of "species" gets the
    // key "species[2]".
    for (const Json& item : list)
        items.push_back({{_json, &item}, _file, fmt::format("{}[{}]", _key, items.size())});
    return items;
}

void ContentValue::Fail(std::string_view fault) const {
    throw ContentError(_key.empty() ? fmt::format("{}: {}", _file, fault)
                                    : fmt::format("{}: {}: {}", _file, _key, fault));
}

// A value that is present but of the wrong kind, a JSON null included, is kept and fails in its
// reader. The fallback takes over the file and key, and is checked like any other value.
ContentValue ContentValue::OrJson(const Json& fallback) const {
    return _json ? *this : ContentValue(std::make_shared<const Json>(fallback), _file, _key);
}

// Callers test _json before they look into it, so a missing value arrives as false; it is told
// apart here first.
const Json& ContentValue::Expect(bool isRightKind, std::string_view kind) const {
    if (!_json)
        Fail("is missing");
    if (!isRightKind)
        Fail(fmt::format("must be {}", kind));
    return *_json;
}

std::size_t ContentValue::IndexIn(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, String());
    if (found == names.end())
        Fail(fmt::format("must be one of {}, not {}", fmt::join(names, ", "), String()));
    return static_cast<std::size_t>(found - names.begin());
}

} // namespace Engine
