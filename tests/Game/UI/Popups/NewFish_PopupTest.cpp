/*
 * Checks the queue of new fish banners by announcing fish and reading which picture is active in
 * the scene. The fixture builds only the services, so each test decides whether the UI knows the
 * banner popup.
 */
#include "Game/UI/Popups/NewFish_Popup.h"

#include "Game/Scene/Services.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Support/EngineTest.h"

namespace {

class NewFishBanner : public EngineTest {
protected:
    NewFishBanner() { BuildServices(Scene::Root()); }

    static void Announce(std::string_view fishId) {
        NewFish_Popup::AddToQueue(Sprite::Load(fmt::format("fish/{}/swim", fishId)));
    }

    static std::string_view PictureOnShow() {
        std::string_view key;
        Scene::Walk(Scene::Root(), [&key](Object& object) {
            if (object.Name() == "imgFishIcon" && object.IsActiveInHierarchy())
                key = object.Get<Image>().sprite.Key();
        });
        // Empty when no banner is active, which is how the tests recognise the pause between two.
        return key;
    }
};

TEST_F(NewFishBanner, BannersTakeTurnsWithHalfASecondBetween) {
    BuildUI(Scene::Root(), {{}, {}, {BaseUIView::TemplateOf<NewFish_Popup>()}});
    std::string events;
    const Subscription<OnNewFishPopupOpenEvent> opens([&](const auto&) { events += '('; });
    const Subscription<OnNewFishPopupCompleteEvent> completes([&](const auto&) { events += ')'; });

    Announce("fish_01");
    Announce("fish_02");
    // The first banner is still up at 3.25 seconds, gone at 3.75, and the second is up at 3.9.
    Run(3.25f);
    EXPECT_EQ(PictureOnShow(), "fish/fish_01/swim");
    Run(0.5f);
    EXPECT_EQ(PictureOnShow(), "");
    Run(0.15f);
    EXPECT_EQ(PictureOnShow(), "fish/fish_02/swim");
    Run(4);
    // Each opening is closed before the next, so banners never overlap.
    EXPECT_EQ(events, "()()");

    Announce("fish_03");
    // With the queue empty and the pause over, a banner appears at once, without a frame being
    // run.
    EXPECT_EQ(PictureOnShow(), "fish/fish_03/swim");
}

TEST_F(NewFishBanner, OneThatCannotBeShownIsDroppedAndTheQueueGoesOn) {
    // This UI has no banner template, so the announcement below cannot be shown.
    BuildUI(Scene::Root(), {});
    Announce("fish_01");

    Scene::Find<UIManager>()->Host().Destroy();
    RunFrames();
    BuildUI(Scene::Root(), {{}, {}, {BaseUIView::TemplateOf<NewFish_Popup>()}});
    Announce("fish_02");
    // A leftover fish_01, or a queue still waiting for it to finish, would keep fish_02 from
    // showing here.
    EXPECT_EQ(PictureOnShow(), "fish/fish_02/swim");
}

} // namespace
