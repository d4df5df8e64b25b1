#pragma once

#include "Engine/UI/Graphic.h"

#include <string>
#include <string_view>

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    // The height of the type, in canvas units.
    float size = 40;
    Color color{};
    // No outline while this is clear. Its weight follows the size.
    Color outline = Color::Clear();
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
};

// UTF-8 text in its rectangle, shrunk when it would not fit. <color=#rrggbb>...</color> colours a part of it.
class Label : public Graphic {
public:
    TextStyle style;

    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void SetNumber(int number);

private:
    std::string _text;
};

} // namespace Engine
