/*
 * Keeps a cooking popup's counters, ad banner and drawing order up to date. While the popup is
 * shown it listens to the stack of blocking popups: when another one is on top, its layers sink
 * and flatten, and when it is on top again they spread out. Each order is computed from
 * OrderInLayer(), so the popup's own order has to be right before the layers are sorted.
 */
#include "Game/UI/Popups/Gameplay/BaseCookingPopup.h"

#include "Game/Gameplay/AdPolicy.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/InventoryLabels.h"
#include "Game/UI/Popups/Gameplay/BackToBoat_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "TessalySDK/Mediation/MediationManager.h"

namespace {

// Smoke and sparks lie over the fish and under the blocker of the next popup.
constexpr int PARTICLE_ORDER = 6;

void MoveBanner(AdScreenPosition position) {
    if (AdPolicy::AdsAllowed())
        MediationManager::Instance()->UpdateBannerPosition(position);
}

} // namespace

void BaseCookingPopup::OnCreate() {
    EventBus::Subscribe(*this, &BaseCookingPopup::OnInventoryChanged);
}

void BaseCookingPopup::Show() {
    BaseUIView::Show();
    ReOrderCanvases();
    // Removed again in Hide, so a closed popup does not go on sorting its layers.
    UIManager::Instance()->OnBlockingPopupStackChanged.Add(*this, [this](int) { OnBlockingPopupsChanged(); });
    MoveBanner(AdScreenPosition::TopCenter);
}

void BaseCookingPopup::Hide() {
    MoveBanner(AdScreenPosition::TopRight);
    UIManager::Instance()->OnBlockingPopupStackChanged.Remove(*this);
    BaseUIView::Hide();
}

void BaseCookingPopup::OnInventoryChanged(const OnInventoryChangedEvent& event) {
    ShowInventory(event, *_txtFishBag, *_txtMeat);
}

void BaseCookingPopup::OnBlockingPopupsChanged() {
    const Ref<BaseUIView> top = UIManager::Instance()->GetTopBlockingPopup();
    // With no blocking popup, or with this one on top, nothing covers the cooking scene and the
    // layers can spread.
    if (!top || top.Get() == this) {
        ReOrderCanvases();
        return;
    }
    // Sinking comes first, because flattening starts from the order that sinking may lower.
    SinkBelow(*top);
    FlattenCanvases();
}

// Once a popup from under this one has closed, the next to open gets an order no higher than this one's, and the
// cooking scene would be drawn over it.
void BaseCookingPopup::SinkBelow(const BaseUIView& cover) {
    // Measures how far this popup must drop to lie a full step below the cover. If the step were
    // 10, an order of 30 under a cover at 30 would give an excess of 10 and end at 20. Zero or
    // less means there is already room.
    const int excess = OrderInLayer() + UIManager::SORT_ORDER_STEP - cover.SortingOrder();
    if (excess <= 0)
        return;
    Scene::Walk(Host(), [excess](Object& object) {
        // Canvases without an order of their own are left alone. The others drop by the same
        // amount, which keeps their distances.
        if (auto* canvas = object.Find<Canvas>(); canvas && canvas->order)
            *canvas->order -= excess;
    });
    // The scene's sprites are sorted apart from these canvases, so they have to be moved to the
    // new order as well.
    GameplayManager::Instance->SortCookingScene(OrderInLayer());
}

void BaseCookingPopup::ReOrderCanvases() {
    SortLayers(_layerOffset, 1);
}

void BaseCookingPopup::FlattenCanvases() {
    SortLayers(0, 0);
}

// Numbers the layers in the order they were added. With a popup order of 10, an offset of 2 and a
// step of 1, three layers get 12, 13 and 14; flattened, with zero for both, all three get 10.
// Particles keep a fixed distance above the popup in either case.
void BaseCookingPopup::SortLayers(int firstOffset, int step) {
    int order = OrderInLayer() + firstOffset;
    for (const Ref<Canvas>& layer : _reOrderList) {
        layer->order = order;
        order += step;
    }
    Scene::Walk(Host(), [this](Object& object) {
        if (auto* particles = object.Find<ParticleEmitter>())
            particles->sorting.order = OrderInLayer() + PARTICLE_ORDER;
    });
}

// Asks before leaving. Going back hides this popup and then puts the game in its idle state;
// staying runs the given callback, if there is one. The leave action is tied to this popup's
// lifetime because it uses it later, when the answer comes.
void BaseCookingPopup::AskToLeave(Action onStay) {
    const auto leave = [this] {
        UIManager::Instance()->HidePopup(*this);
        GameplayManager::Instance->ChangeState(GameState::Idle);
    };
    UIManager::Instance()->ShowPopup<BackToBoat_Popup>(true)->Setup(
        "The fish is cooking. Wanna step out now?", /*allowStay=*/true, DataBucket::CookingBackType::ManualBack,
        WhileAlive(*this, leave), std::move(onStay));
}
