#pragma once

#include "Engine/UI/Graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class TextLayout;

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

    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text in its rectangle, shrunk when it would not fit. <color=#rrggbb>...</color> colours a part of it.
class Label : public Graphic {
public:
    TextStyle style;

    explicit Label(std::string_view text = {}, const TextStyle& style = {});
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void SetNumber(int number);

private:
    void Draw(Painter& painter) const override;

    std::string _text;
    // Made when the label is first drawn.
    mutable std::unique_ptr<TextLayout> _layout;
};

} // namespace Engine
