#include "Engine/UI/TextLayout.h"

#include "Engine/Render/Font.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

namespace Engine {

namespace {

// In ems. A line is one em high, with the capitals in its middle.
constexpr float LINE_PITCH = 1.18f;
constexpr float BASELINE = 0.86f;
// Outlined letters stand a little apart, and words more, so that their outlines do not clog.
constexpr float OUTLINED_TRACKING = 0.025f;

constexpr float SHRINK_STEP = 0.96f;
constexpr float SMALLEST_SHARE = 0.1f;
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
// Enough for any counter to grow without an allocation.
constexpr std::size_t RESERVED_LETTERS = 16;

// Takes the next letter off the front of UTF-8 text. A broken one reads as a question mark.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return U'?';
    char32_t code = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return U'?';
        code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3fU);
        text.remove_prefix(1);
    }
    return code;
}

// Takes a colour tag off the front of the text, if there is one.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view OPEN = "<color=#";
    constexpr std::string_view CLOSE = "</color>";
    constexpr std::size_t DIGITS_END = OPEN.size() + 6;
    if (text.starts_with(CLOSE)) {
        text.remove_prefix(CLOSE.size());
        color.reset();
        return true;
    }
    std::uint32_t rgb = 0;
    if (!text.starts_with(OPEN) || text.size() <= DIGITS_END || text[DIGITS_END] != '>' ||
        std::from_chars(&text[OPEN.size()], &text[DIGITS_END], rgb, 16).ptr != &text[DIGITS_END])
        return false;
    text.remove_prefix(DIGITS_END + 1);
    color = Color::Hex(rgb);
    return true;
}

// Both kinds of alignment are listed as start, middle, end.
template <class Align> float ShareOf(Align align) {
    return static_cast<float>(align) / 2;
}

float HeightOf(std::size_t lines) {
    return 1 + LINE_PITCH * static_cast<float>(lines - 1);
}

} // namespace

TextLayout::TextLayout() {
    _letters.reserve(RESERVED_LETTERS);
}

void TextLayout::Update(std::string_view text, const TextStyle& style, const Rect& rect, Font& font) {
    if (!_isStale && style == _style && rect == _rect)
        return;
    _isStale = false;
    _style = style;
    _rect = rect;
    Read(text);
    Measure(font);
    Fit();
    Place();
}

void TextLayout::Read(std::string_view text) {
    _letters.clear();
    std::optional<Color> color;
    while (!text.empty())
        if (!TakeTag(text, color))
            _letters.push_back({TakeLetter(text), color});
}

void TextLayout::Measure(Font& font) {
    const float tracking = _style.outline.a > 0 ? OUTLINED_TRACKING : 0;
    char32_t next = 0;
    // From the end, so that each letter knows the one after it.
    std::for_each(_letters.rbegin(), _letters.rend(), [&](auto& letter) {
        if (letter.code == U' ')
            letter.advance = font.Advance(U' ', 0) + 4 * tracking;
        else if (letter.code > U' ')
            letter.advance = font.Advance(letter.code, next) + (next != 0 ? tracking : 0);
        next = letter.code > U' ' ? letter.code : 0;
    });
}

// As many words as fit, and at least one. The line ends at the space or the line break that follows it.
TextLayout::Line TextLayout::LineFrom(std::size_t begin, float maxWidth) const {
    Line line{begin, begin, 0};
    float pen = 0;
    float inked = 0;
    for (std::size_t at = begin;; ++at) {
        const char32_t code = at < _letters.size() ? _letters[at].code : U'\n';
        if (code == U' ' || code == U'\n') {
            if (inked > maxWidth && line.width > 0 && inked > line.width)
                return line;
            line = {begin, at, inked};
            if (code == U'\n')
                return line;
        }
        pen += _letters[at].advance;
        if (code != U' ')
            inked = pen;
    }
}

// Returns the size of the block, in ems.
Vec2 TextLayout::BreakLines(float maxWidth) {
    _lines.clear();
    float width = 0;
    for (std::size_t begin = 0; begin <= _letters.size(); begin = _lines.back().end + 1)
        width = std::max(width, _lines.emplace_back(LineFrom(begin, maxWidth)).width);
    return {width, HeightOf(_lines.size())};
}

void TextLayout::Fit() {
    // A rectangle without width or height sets no limit that way.
    const Vec2 room{_rect.Size().x > 0 ? _rect.Size().x : UNBOUNDED, _rect.Size().y > 0 ? _rect.Size().y : UNBOUNDED};
    _size = _style.size;
    while (true) {
        const Vec2 largest = room / BreakLines(_style.wrap ? room.x / _size : UNBOUNDED);
        const float fitting = std::min(largest.x, largest.y);
        // A smaller size may wrap better, until the one that these lines allow is reached.
        if (!_style.wrap || fitting >= _size * SHRINK_STEP || _size <= _style.size * SMALLEST_SHARE) {
            _size = std::min(_size, fitting);
            return;
        }
        _size *= SHRINK_STEP;
    }
}

void TextLayout::Place() {
    const float spareHeight = _rect.Size().y - HeightOf(_lines.size()) * _size;
    Vec2 pen{0, _rect.max.y - spareHeight * ShareOf(_style.verticalAlign) - BASELINE * _size};
    for (const Line& line : _lines) {
        pen.x = _rect.min.x + (_rect.Size().x - line.width * _size) * ShareOf(_style.align);
        for (std::size_t at = line.begin; at < line.end; ++at) {
            _letters[at].position = pen;
            pen.x += _letters[at].advance * _size;
        }
        pen.y -= LINE_PITCH * _size;
    }
    std::erase_if(_letters, [](const Letter& letter) { return letter.code <= U' '; });
}

} // namespace Engine
