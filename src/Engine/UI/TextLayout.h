#pragma once

#include "Engine/UI/Label.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Font;

// Where a label's letters go. It is worked out anew only when the text, the style or the rectangle has changed.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        // Set by a tag.
        std::optional<Color> color;
        // In ems.
        float advance = 0;
        // The pen on the baseline, in the rectangle's space.
        Vec2 position;
    };

    TextLayout();

    void Invalidate() { _isStale = true; }
    void Update(std::string_view text, const TextStyle& style, const Rect& rect, Font& font);

    std::span<const Letter> Letters() const { return _letters; }
    // The style's size, or less where the text had to shrink.
    float Size() const { return _size; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void Read(std::string_view text);
    void Measure(Font& font);
    Line LineFrom(std::size_t begin, float maxWidth) const;
    Vec2 BreakLines(float maxWidth);
    void Fit();
    void Place();

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    TextStyle _style;
    Rect _rect;
    float _size = 0;
    bool _isStale = true;
};

} // namespace Engine
