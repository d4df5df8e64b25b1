#pragma once

#include "Engine/Failure.h"
#include "Engine/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip;
class Sprite;

// Content that is missing or wrong. The message names the file, the key and the fault.
class ContentError : public FatalError {
public:
    using FatalError::FatalError;
};

// A value in one of the designers' JSON files. It knows where it stands, so every reader checks the value and
// throws a ContentError that points at it.
//
//     for (const ContentValue& row : ContentValue::Load("fish.json")["species"].Items())
//         fish.maxHp = row["maxHp"].Or(100).Int(1);
class ContentValue {
public:
    // `path` is relative to the content folder.
    static ContentValue Load(std::string_view path);

    // The member may be missing; only reading it is then an error.
    ContentValue operator[](std::string_view key) const;
    bool Exists() const { return _json != nullptr; }
    // This value, or the fallback when it is missing.
    ContentValue Or(bool fallback) const;
    ContentValue Or(int fallback) const;
    ContentValue Or(float fallback) const;
    ContentValue Or(const char* fallback) const;

    bool Bool() const;
    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float Float(float min = std::numeric_limits<float>::lowest(), float max = std::numeric_limits<float>::max()) const;
    std::string String() const;
    // [x, y]
    Vec2 Vector() const;
    // "#rrggbb" or "#rrggbbaa"
    Color Tint() const;
    // The key of a picture or a clip, which must exist.
    Sprite Picture() const;
    AudioClip Clip() const;
    std::vector<ContentValue> Items(std::size_t atLeast = 0) const;
    // The items of a list that may be left out.
    std::vector<ContentValue> OptionalItems() const { return Exists() ? Items() : std::vector<ContentValue>{}; }

    // The enumerator with this name; `names` lists them in the order of their values.
    template <class Enum> Enum OneOf(std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }
    template <class Enum> Enum OneOf(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }

    [[noreturn]] void Fail(std::string_view fault) const;

private:
    ContentValue(std::shared_ptr<const nlohmann::json> json, std::string file, std::string key);

    ContentValue OrJson(const nlohmann::json& fallback) const;
    const nlohmann::json& Expect(bool isRightKind, std::string_view kind) const;
    std::size_t IndexIn(std::span<const std::string_view> names) const;

    std::shared_ptr<const nlohmann::json> _json;
    std::string _file;
    std::string _key;
};

} // namespace Engine
