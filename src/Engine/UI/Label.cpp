#include "Engine/UI/Label.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/TextLayout.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// In ems. The outline hangs a little low, which lifts the letters off the picture behind them.
constexpr float OUTLINE_DROP = 0.02f;

} // namespace

Label::Label(std::string_view text, const TextStyle& style) : style(style), _text(text) {}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    if (_layout)
        _layout->Invalidate();
}

void Label::SetNumber(int number) {
    SetText(fmt::format_int(number).c_str());
}

void Label::Draw(Painter& painter) const {
    Font& font = painter.GetFont();
    if (!_layout)
        _layout = std::make_unique<TextLayout>();
    _layout->Update(_text, style, Host().LocalRect(), font);

    const float em = _layout->Size();
    const int size = Font::SizeFor(em * painter.PixelsPerUnit());
    const auto draw = [&](const Glyph& glyph, Vec2 pen, Color ink) {
        painter.Draw(glyph.picture, {pen + glyph.rect.min * em, pen + glyph.rect.max * em}, painter.Ink(ink));
    };

    const Color fill = style.color * color;
    if (style.outline.a > 0) {
        // The outline shows through fading letters and would muddy them, so it fades faster.
        const float fade = fill.a * fill.a * painter.CurrentLook().tint.a;
        for (const TextLayout::Letter& letter : _layout->Letters())
            draw(font.Find(letter.code, size, /*outline=*/true), letter.position - Vec2(0, OUTLINE_DROP * em),
                 style.outline.WithAlpha(style.outline.a * fade));
    }
    for (const TextLayout::Letter& letter : _layout->Letters())
        draw(font.Find(letter.code, size, /*outline=*/false), letter.position,
             letter.color ? letter.color->WithAlpha(fill.a) : fill);
}

} // namespace Engine
