#include "Platform/Graphics/Typeface.h"

#include "Engine/Failure.h"
#include "Platform/Graphics/Surface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <array>
#include <map>

namespace Platform {

namespace {

// Metrics come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int MEASURING_SIZE = 1000;

int WidthBetweenBars(TTF_Font* font, char32_t first, char32_t second) {
    const std::array<Uint16, 5> text{'|', static_cast<Uint16>(first), static_cast<Uint16>(second), '|', 0};
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

} // namespace

struct Typeface::Fonts {
    explicit Fonts(std::filesystem::path file) : file(std::move(file)) { TTF_Init(); }
    ~Fonts() {
        for (const auto& [size, font] : bySize)
            TTF_CloseFont(font);
        TTF_Quit();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TTF_Font* At(int size) {
        if (const auto found = bySize.find(size); found != bySize.end())
            return found->second;
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        if (!font)
            throw Engine::FatalError(fmt::format("{}: the typeface cannot be read", file.string()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return bySize[size] = font;
    }

    std::filesystem::path file;
    std::map<int, TTF_Font*> bySize;
};

Typeface::Typeface(std::filesystem::path file) : _fonts(std::make_unique<Fonts>(std::move(file))) {
    _fonts->At(MEASURING_SIZE);
}

Typeface::~Typeface() = default;

Engine::GlyphBitmap Typeface::Rasterize(char32_t letter, int pixelsPerEm) {
    TTF_Font* font = _fonts->At(pixelsPerEm);
    const Surface surface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
    if (!surface)
        return {};
    // The surface is a line of text, grown where the letter reaches left of the pen or above the line.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    return {ToBitmap(*surface), std::min(left, 0), -std::max(top, TTF_FontAscent(font))};
}

float Typeface::Advance(char32_t letter, char32_t next) {
    TTF_Font* font = _fonts->At(MEASURING_SIZE);
    int advance = 0;
    TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
    if (next != 0) {
        // The font's kerning shows only in shaped text: it is what a pair loses against its two letters apart.
        advance += WidthBetweenBars(font, letter, next) + WidthBetweenBars(font, '|', '|') -
                   WidthBetweenBars(font, letter, '|') - WidthBetweenBars(font, '|', next);
    }
    return static_cast<float>(advance) / MEASURING_SIZE;
}

} // namespace Platform
