/*
 * Checks how a sprite's data attributes become geometry, how broken ones are reported, and how an
 * Animator changes the sprite of its renderer over time. MakeSprite supplies a picture with given
 * attributes under a key, by which Sprite::Load finds it again.
 */
#include "Support/DrawingTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Sprites = DrawingTest;

TEST_F(Sprites, GiveTheirGeometryInWorldUnitsFromThePivot) {
    // Attributes count pixels from the top left, the results count units of 100 pixels from the
    // pivot with y upwards. The tip at (200, 0) gives (200 - 50) / 100 = 1.5 and (80 - 0) / 100 =
    // 0.8.
    const Sprite rod =
        MakeSprite("rod", 200, 100, "data-pivot='50 80'\n data-point-tip = \"200 0\" data-shape=\"0,0 50,80 0,100\"");
    EXPECT_EQ(Sprite::Load("rod"), rod);
    EXPECT_THAT(rod.Pivot(), IsAt(0.25, 0.2));
    EXPECT_THAT(rod.Bounds().min, IsAt(-0.5, -0.2));
    EXPECT_THAT(rod.Point("tip"), IsAt(1.5, 0.8));
    EXPECT_THAT(std::vector(rod.Shape().begin(), rod.Shape().end()),
                ElementsAre(IsAt(-0.5, 0.8), IsAt(0, 0), IsAt(-0.5, -0.2)));
    EXPECT_THAT([&] { rod.Point("eye"); }, ThrowsMessage<ContentError>(HasSubstr("art/rod.svg: data-point-eye")));
}

TEST_F(Sprites, NameTheFileAndWhatIsWrongWithIt) {
    // The slice fails because its borders of 60 and 60 exceed the width of 100.
    for (const std::string attribute :
         {"data-pivot='1'", "data-pivot='1 x'", "data-slice='60 0 60 0'", "data-density='0'", "data-shape='0 0 1 1'"}) {
        EXPECT_THAT([&] { MakeSprite("bad", 100, 100, attribute); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("art/bad.svg"), HasSubstr(attribute.substr(0, attribute.find('='))))));
    }
    EXPECT_THAT([] { Sprite::Load("ui/gone"); }, ThrowsMessage<ContentError>(HasSubstr("art/ui/gone.svg")));
    EXPECT_THAT([&] { MakeSprite("../outside", 10, 10); }, ThrowsMessage<ContentError>(HasSubstr("inside the art")));
}

TEST_F(Sprites, AreAnimatedFromStateToStateWithBehavioursTold) {
    struct Diary : StateBehaviour {
        std::string entries;
        void OnStateEnter() override { entries += "in "; }
        void OnStateExit() override { entries += "out "; }
    };
    const auto diary = std::make_shared<Diary>();
    auto& renderer = Spawn<SpriteRenderer>();
    auto& animator = renderer.Host().Add<Animator>();
    animator.states = {{"ignite", {MakeSprite("a", 1, 1), MakeSprite("b", 1, 1)}, 0.1f, "burn", {diary}},
                       {"burn", {MakeSprite("c", 1, 1), MakeSprite("d", 1, 1)}}};

    std::string shown;
    // Samples fall in the middle of each 0.1 s picture, at 0.05, 0.15 and so on. "ignite" plays
    // once and hands over to "burn", which loops.
    for (Run(0.05f); shown.size() < 6; Run(0.1f))
        shown += renderer.sprite.Key();
    EXPECT_EQ(shown, "abcdcd");
    EXPECT_EQ(diary->entries, "in out ");

    // Reactivation returns to the first state at once, before another frame runs.
    animator.Host().SetActive(false).SetActive(true);
    EXPECT_EQ(renderer.sprite.Key(), "a");
    EXPECT_THROW(animator.Play("smoulder"), std::invalid_argument);
}
