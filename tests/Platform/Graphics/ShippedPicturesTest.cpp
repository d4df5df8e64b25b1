/*
 * Rasterises the shipped SVG files at the size that each states for itself and requires at least
 * one pixel that is not fully transparent. The pictures stay in a map, grouped by the first folder
 * below the art folder, and can then be laid out on one sheet per group. A sheet only borrows its
 * pictures, so it is made and saved while the map still owns them.
 */
#include "Platform/Graphics/Surface.h"
#include "Support/BuildFolders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// Beside each other, at the size the game draws them on a 1080-pixel screen, until a row is full.
class ContactSheet {
public:
    static constexpr int WIDTH = 2400;
    static constexpr int GAP = 12;

    void Add(const SDL_Surface& picture) { _pictures.push_back(&picture); }

    void Save(const fs::path& file) const {
        int x = GAP, y = GAP, rowHeight = 0;
        std::vector<SDL_Rect> places;
        for (const SDL_Surface* picture : _pictures) {
            // A picture that would cross the right edge starts a new row, unless it is the first
            // in its row, so one wider than the sheet still gets a place. Two pictures 1200 wide
            // do not share a row: the second would start at 1224 and end at 2424.
            if (x + picture->w > WIDTH && x > GAP)
                x = GAP, y += rowHeight + GAP, rowHeight = 0;
            places.push_back({x, y, picture->w, picture->h});
            x += picture->w + GAP;
            rowHeight = std::max(rowHeight, picture->h);
        }
        // The height is known only after the loop: the top of the last row, its tallest picture
        // and a gap.
        const Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, y + rowHeight + GAP, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x9f, 0xc8, 0xd8));
        for (std::size_t i = 0; i < _pictures.size(); ++i)
            SDL_BlitSurface(const_cast<SDL_Surface*>(_pictures[i]), nullptr, sheet.get(), &places[i]);
        IMG_SavePNG(sheet.get(), file.c_str());
    }

private:
    std::vector<const SDL_Surface*> _pictures;
};

int Opaque(const SDL_Surface& picture) {
    const Engine::Bitmap bitmap = ToBitmap(picture);
    return static_cast<int>(
        std::ranges::count_if(bitmap.pixels, [](const Engine::Pixel& pixel) { return pixel.a > 0; }));
}

// Every picture, drawn by the same rasteriser as the game's, shows something. With PEARL_SHOTS naming a folder, the
// pictures of each art folder are laid out on one sheet there, for the eye.
TEST(ShippedPictures, EachDrawsSomething) {
    const fs::path art = ShippedContentFolder() / "art";
    // Width must come before height in the same tag, both as bare numbers: "64.5" matches and is
    // cut to 64, "64px" does not.
    const std::regex size(R"x(<svg[^>]*?\swidth="([\d.]+)"[^>]*?\sheight="([\d.]+)")x");
    std::map<std::string, std::vector<Surface>> drawn;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(art))
        if (entry.path().extension() == ".svg")
            files.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the sheets alike from run to run.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        std::ifstream stream(file);
        const std::string svg{std::istreambuf_iterator<char>(stream), {}};
        std::smatch match;
        ASSERT_TRUE(std::regex_search(svg, match, size)) << file;
        Surface picture = LoadSvg(file, static_cast<int>(std::stof(match[1])), static_cast<int>(std::stof(match[2])));
        EXPECT_GT(Opaque(*picture), 0) << file << " draws nothing";
        // The key is the first part of the relative path, so sea/band3/rock_2.svg goes under
        // "sea".
        drawn[fs::relative(file, art).begin()->string()].push_back(std::move(picture));
    }
    if (const char* folder = std::getenv("PEARL_SHOTS")) {
        fs::create_directories(folder);
        for (const auto& [name, pictures] : drawn) {
            ContactSheet sheet;
            for (const Surface& picture : pictures)
                sheet.Add(*picture);
            sheet.Save(fs::path(folder) / fmt::format("art-{}.png", name));
        }
    }
}

} // namespace
