/*
 * Lays out one house ad in three shapes from the same picture, headline and text. The banner and
 * the MREC put a touch-catching card of fixed size on the root, and the full-screen shape covers
 * its root with a backdrop. Positions run from the parent's middle, so they hold only for the
 * sizes given beside them.
 */
#include "Platform/Services/HouseAd.h"

#include "Platform/Services/Widgets.h"

namespace Platform {

using namespace Engine;
using namespace Widgets;

namespace {

constexpr Color AD_ORANGE = Color::Hex(0xff9f3c);
constexpr Color OPEN_SEA = Color::Hex(0x1766a8);

// The face is 12 units smaller than the rim both ways, which leaves a plum border of 6. The scale
// acts on the whole mark: at 0.5 it takes up 56 by 38.
Object& AdMark(Object& parent, Vec2 at, float scale) {
    Image& rim = Picture(parent, "adMark", "ui/rounded", at, {112, 76});
    rim.color = PLUM;
    Picture(rim.Host(), "face", "ui/rounded", {}, {100, 64}).color = AD_ORANGE;
    Title(rim.Host(), "caption", "Ad", {0, 2}, {80, 56}, 46);
    return rim.Host().SetScale(scale);
}

void Poster(Object& parent, Sprite picture, Vec2 at, Vec2 box) {
    Picture(parent, "poster", picture, at, box).preserveAspect = true;
}

void Card(Object& root, Vec2 size) {
    root.SetSize(size).Add<Image>(Sprite::Load("ui/card")).catchesTouches = true;
}

} // namespace

// The pieces sit side by side within -320 to 320: the poster from -292 to -198, the text boxes
// from -185 to 235, the mark from 240 to 296. Widening one means moving its neighbours.
void HouseAd::BuildBanner(Object& root) const {
    Card(root, {640, 100});
    Poster(root, picture, {-245, 4}, {94, 60});
    Text(root, "headline", headline, {25, 18}, {420, 36}, 30).style.align = TextAlign::Left;
    Text(root, "text", text, {25, -11}, {420, 28}, 23).style.align = TextAlign::Left;
    AdMark(root, {268, 4}, 0.5f);
}

void HouseAd::BuildMrec(Object& root) const {
    Card(root, {360, 300});
    Poster(root, picture, {0, 31}, {304, 194});
    Text(root, "headline", headline, {0, -94}, {304, 44}, 32);
    // The mark lies inside the poster's upper left corner, so it is added after the poster.
    AdMark(root, {-114, 101}, 0.5f);
}

void HouseAd::BuildFullScreen(Object& root) const {
    Backdrop(root, OPEN_SEA);
    Picture(root, "rays", "ui/rays", {}, {2600, 2600}).color = Color::White().WithAlpha(0.14f);
    Object& panel = Panel(root, headline, {0, -30}, {1100, 880});
    Poster(panel, picture, {0, 45}, {970, 620});
    Text(panel, "text", text, {0, -325}, {960, 80}, 54);
    Picture(root, "logo", "ui/logo", {-740, 0}, {360, 204});
    Picture(root, "mascot", "ui/mascot", {745, -250}, {324, 306});
    // Place replaces the centred position that AdMark gave, and pins the mark to the top left
    // corner.
    AdMark(root, {}, 1).Place(Anchor::TOP_LEFT, {100, -90}, {112, 76});
}

} // namespace Platform
