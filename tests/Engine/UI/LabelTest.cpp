/*
 * Checks text first as bare layout, then as drawn pixels. The layout cases compare the final font
 * size, the last letter's position and the number of lines, and the drawing test samples a label
 * before and after its text and width change.
 */
#include "Engine/Render/Font.h"
#include "Engine/UI/TextLayout.h"
#include "Support/DrawingTest.h"

#include <set>

using namespace Engine;

using Labels = DrawingTest;

TEST_F(Labels, WrapAlignKernAndShrinkToFit) {
    struct Case {
        std::string_view text;
        Vec2 room;
        TextAlign align;
        bool wrap;
        float size;
        float lastLetterX;
        int lines;
    };
    using enum TextAlign;
    Atlas atlas(graphics);
    Font font(graphics, atlas);
    // Letters are half the font size wide. Centred "abc" is 60 wide at size 40, so it starts at 70
    // and its last letter at 110. Room for exactly 100 keeps "aa bb" on one line, but 99 does not.
    // The malformed colour tag in the last case is laid out as text: its final character has index
    // 18, so 18 * 20 = 360, and the empty room causes no shrinking.
    for (const Case& c : {Case{"abc", {200, 50}, Center, false, 40, 110, 1},
                          {"AV", {200, 50}, Left, false, 40, 16, 1},
                          {"ab  ", {200, 50}, Right, false, 40, 180, 1},
                          {"aaaa aaaaa", {100, 50}, Left, false, 20, 90, 1},
                          {"aa bb cc", {100, 200}, Left, true, 40, 20, 2},
                          {"aa bb cc", {99, 200}, Right, true, 40, 79, 3},
                          {"a\n\nb", {200, 200}, Left, false, 40, 0, 2},
                          {"aaaaaaaaaa b", {100, 200}, Left, true, 20, 0, 2},
                          {"aa bb", {80, 32}, Left, true, 32, 64, 1},
                          {"cá \xff<color=#zzzzzz>", {0, 0}, Left, false, 40, 360, 1}}) {
        SCOPED_TRACE(c.text);
        TextLayout layout;
        layout.Update(c.text, {.align = c.align, .wrap = c.wrap}, {{}, c.room}, font);
        // Counts only lines that hold letters, so the blank line in "a\n\nb" leaves two.
        std::set<float> baselines;
        for (const TextLayout::Letter& letter : layout.Letters())
            baselines.insert(letter.position.y);
        EXPECT_NEAR(layout.Size(), c.size, c.size * 0.04);
        EXPECT_NEAR(layout.Letters().back().position.x, c.lastLetterX, c.lastLetterX * 0.04);
        EXPECT_EQ(baselines.size(), c.lines);
    }
}

TEST_F(Labels, DrawAllOutlinesUnderTheLettersAndFollowChanges) {
    auto& label = canvas->AddChild("label")
                      .SetSize({1000, 200})
                      .Add<Label>("a<color=#ff0000>b</color>c",
                                  TextStyle{.size = 100, .outline = {0, 0, 1}, .align = TextAlign::Left});
    Draw();
    EXPECT_THAT(graphics.ColorAt({454, 540}), IsColor(0, 0, 1));
    // The a spans 460 to 510, and the outline of the b reaches back over this point. White here
    // means that outline lies under the a.
    EXPECT_THAT(graphics.ColorAt({506, 540}), IsColor(1, 1, 1));
    EXPECT_THAT(graphics.ColorAt({540, 540}), IsColor(1, 0, 0));
    EXPECT_THAT(graphics.ColorAt({590, 540}), IsColor(1, 1, 1));

    label.SetNumber(-1);
    Draw();
    EXPECT_THAT(graphics.ColorAt({540, 540}), IsColor(1, 1, 1));
    // The text "-1" ends at 560, so nothing of the old third letter may remain here.
    EXPECT_THAT(graphics.ColorAt({590, 540}), IsColor(0, 0, 0));
    label.Host().SetWidth(900);
    Draw();
    // The narrower box starts at 510, which moves the 1 to 560-610.
    EXPECT_THAT(graphics.ColorAt({590, 540}), IsColor(1, 1, 1));
}
