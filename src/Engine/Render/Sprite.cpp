/*
 * Reads the attributes on the root of a picture's SVG file when its key is first loaded, and keeps
 * the result in a library that lasts for the run. ReadAsset leads the way: SvgRoot finds the root
 * tag and splits it into attributes, and then the size, density, slice borders and geometry are
 * checked and turned from the file's pixels, with y down, into the forms that SpriteAsset holds. A
 * Sprite is only a pointer into that library, so its getters look up what was read. Problems found
 * on the way are thrown as a ContentError that names the file.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/ContentValue.h"
#include "Engine/PerRun.h"
#include "Engine/Render/SpriteAsset.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>

namespace Engine {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view POINT_PREFIX = "data-point-";
constexpr float LONGEST_SIDE = 8192;

struct Library {
    // A deque, because adding at its end leaves the earlier assets where they are: byKey and the
    // Sprite handles hold plain pointers to them.
    std::deque<SpriteAsset> assets;
    std::map<std::string, const SpriteAsset*, std::less<>> byKey;
};

PerRun<Library> s_library;

[[noreturn]] void Fail(std::string_view key, std::string_view problem) {
    throw ContentError(fmt::format("art/{}.svg: {}", key, problem));
}

// The attributes on the root element of an SVG file.
class SvgRoot {
public:
    SvgRoot(std::string_view key, const std::filesystem::path& file) : _key(key) {
        std::ifstream stream(file);
        if (!stream)
            Fail(key, "the picture is missing");
        // Each piece ends at a '>', so a prolog or a doctype goes by before the root. Reading
        // stops at the root, and the drawing after it is not read through.
        for (std::string tag; std::getline(stream, tag, '>');) {
            if (const std::size_t start = tag.find("<svg"); start != std::string::npos) {
                Parse(std::string_view(tag).substr(start));
                return;
            }
        }
        Fail(key, "this is not an SVG picture");
    }

    const std::map<std::string, std::string>& Attributes() const { return _attributes; }
    bool Has(const std::string& name) const { return _attributes.contains(name); }

    std::vector<float> Numbers(const std::string& name) const {
        if (!Has(name))
            Fail(_key, fmt::format("{} is missing", name));
        std::string_view text = _attributes.at(name);
        if (text.ends_with("px"))
            text.remove_suffix(2);
        std::vector<float> numbers;
        // from_chars takes no leading commas or blanks, so they are skipped first: "0 0,100 50"
        // gives 0, 0, 100 and 50. A unit other than px fails, as "5em" yields 5 and then stops at
        // the e. The check for finite numbers is needed because from_chars accepts "inf" and
        // "nan".
        for (std::size_t at = 0; (at = text.find_first_not_of(" ,\t\r\n", at)) != std::string_view::npos;) {
            const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), numbers.emplace_back());
            if (error != std::errc() || !std::isfinite(numbers.back()))
                Fail(_key, fmt::format("{} must hold numbers only", name));
            at = static_cast<std::size_t>(end - text.data());
        }
        return numbers;
    }

    std::vector<float> Numbers(const std::string& name, std::size_t count) const {
        std::vector<float> numbers = Numbers(name);
        if (numbers.size() != count)
            Fail(_key, fmt::format("{} must hold {} number(s)", name, count));
        return numbers;
    }

    float Positive(const std::string& name, float limit) const {
        const float number = Numbers(name, 1).front();
        if (number <= 0 || number > limit)
            Fail(_key, fmt::format("{} must be above 0 and at most {}", name, limit));
        return number;
    }

    Vec2 Point(const std::string& name) const {
        const std::vector<float> numbers = Numbers(name, 2);
        return {numbers[0], numbers[1]};
    }

private:
    void Parse(std::string_view tag) {
        constexpr std::size_t NONE = std::string_view::npos;
        // Each round takes one quoted value, closed by the kind of quote that opened it, and looks
        // back from there for its name. With svg width="40", the text before the quote loses its =
        // and then everything up to its last blank, which leaves width. The tag is then cut after
        // the closing quote, so that text inside a value is never taken for a name.
        for (std::size_t open = 0; (open = tag.find_first_of("\"'")) != NONE;) {
            const std::size_t close = tag.find(tag[open], open + 1);
            if (close == NONE)
                return;
            std::string_view name = tag.substr(0, tag.find_last_not_of("= \t\r\n", open - 1) + 1);
            name.remove_prefix(name.find_last_of(BLANKS) + 1);
            // The first of two attributes with the same name wins, as emplace does not overwrite.
            _attributes.emplace(name, tag.substr(open + 1, close - open - 1));
            tag.remove_prefix(close + 1);
        }
    }

    // A view of the caller's key, which must outlive this object.
    std::string_view _key;
    std::map<std::string, std::string> _attributes;
};

Rect ReadMiddle(const SvgRoot& root, const SpriteAsset& asset) {
    const std::vector<float> borders = root.Numbers("data-slice", 4);
    // The borders come in the order left, top, right, bottom. "10 20 30 40" on a picture of 100 by
    // 200 gives a middle from (10, 40) to (70, 180), measured from the bottom left. Borders that
    // meet exactly are allowed and leave a middle of no size.
    Rect middle{{borders[0], borders[3]}, asset.size - Vec2(borders[2], borders[1])};
    if (*std::min_element(borders.begin(), borders.end()) < 0 || middle.Size().x < 0 || middle.Size().y < 0)
        Fail(asset.key, "the borders of data-slice do not fit in the picture");
    return middle;
}

void ReadGeometry(const SvgRoot& root, SpriteAsset& asset) {
    const Vec2 pivot = root.Has("data-pivot") ? root.Point("data-pivot") : asset.size / 2.0f;
    // The file measures the pivot in pixels from the top left. In a picture of 100 by 100, a pivot
    // of "50 25" becomes (0.5, 0.75), and the point "50 0" lies at (0, 0.25) units from it.
    asset.pivot = {pivot.x / asset.size.x, 1 - pivot.y / asset.size.y};
    const auto toUnits = [&](Vec2 point) { return (point - pivot) * Vec2(1, -1) / Sprite::PIXELS_PER_UNIT; };

    if (root.Has("data-shape")) {
        const std::vector<float> numbers = root.Numbers("data-shape");
        if (numbers.size() < 6 || numbers.size() % 2 != 0)
            Fail(asset.key, "data-shape must hold three or more points");
        for (std::size_t i = 0; i < numbers.size(); i += 2)
            asset.shape.push_back(toUnits({numbers[i], numbers[i + 1]}));
    }
    // The name is what follows the prefix: data-point-hand is stored as hand.
    for (const auto& [name, text] : root.Attributes())
        if (name.starts_with(POINT_PREFIX))
            asset.points.emplace(name.substr(POINT_PREFIX.size()), toUnits(root.Point(name)));
}

SpriteAsset ReadAsset(std::string_view key) {
    // The key becomes part of a path. Two dots in a row are refused anywhere in it, even inside a
    // file's name.
    if (key.empty() || key.starts_with('/') || key.find("..") != std::string_view::npos)
        Fail(key, "a picture's key must name a file inside the art folder");

    // The asset joins the deque only after this returns, so the present size is the index it will
    // have.
    SpriteAsset asset{std::string(key), Assets::PathOf(fmt::format("art/{}.svg", key)), s_library->assets.size()};
    const SvgRoot root(key, asset.file);
    std::error_code unknown;
    // A length that cannot be read is no error; bytes then stays 0.
    if (const std::uintmax_t bytes = std::filesystem::file_size(asset.file, unknown); !unknown)
        asset.bytes = bytes;
    asset.size = {root.Positive("width", LONGEST_SIDE), root.Positive("height", LONGEST_SIDE)};
    // The numbers are not kept, but a root without a viewBox of four numbers is refused here.
    root.Numbers("viewBox", 4);
    if (root.Has("data-density"))
        asset.density = root.Positive("data-density", 16);
    if (root.Has("data-slice"))
        asset.middle = ReadMiddle(root, asset);
    ReadGeometry(root, asset);
    return asset;
}

} // namespace

const SpriteAsset& SpriteAsset::Of(Sprite sprite) {
    if (!sprite)
        throw std::logic_error("An empty sprite was used");
    return *sprite._asset;
}

const std::deque<SpriteAsset>& SpriteAsset::All() {
    return s_library->assets;
}

Sprite Sprite::Load(std::string_view key) {
    // Should ReadAsset throw, neither container has changed yet, and the next Load of the key
    // reads the file again.
    auto found = s_library->byKey.find(key);
    if (found == s_library->byKey.end())
        found = s_library->byKey.emplace(key, &s_library->assets.emplace_back(ReadAsset(key))).first;
    Sprite sprite;
    sprite._asset = found->second;
    return sprite;
}

std::string_view Sprite::Key() const {
    return _asset ? _asset->key : std::string_view();
}

Vec2 Sprite::Size() const {
    return _asset ? _asset->size : Vec2();
}

Vec2 Sprite::Pivot() const {
    return _asset ? _asset->pivot : Vec2(0.5f);
}

Rect Sprite::Bounds() const {
    // A picture of 200 by 100 with its pivot at (0.5, 0) reaches from (-1, 0) to (1, 1).
    const Vec2 size = Size() / PIXELS_PER_UNIT;
    return {-Pivot() * size, (1.0f - Pivot()) * size};
}

std::span<const Vec2> Sprite::Shape() const {
    // An empty handle throws a logic_error from Of, before the shape is looked at.
    if (SpriteAsset::Of(*this).shape.empty())
        Fail(Key(), "data-shape is missing");
    return _asset->shape;
}

Vec2 Sprite::Point(std::string_view name) const {
    const auto& points = SpriteAsset::Of(*this).points;
    const auto found = points.find(name);
    if (found == points.end())
        Fail(Key(), fmt::format("{}{} is missing", POINT_PREFIX, name));
    return found->second;
}

} // namespace Engine
