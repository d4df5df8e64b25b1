/*
 * Opens and closes screens and popups by class, reusing instances from pools. A request looks up
 * the class's template, takes an idle copy or makes one, gives it a sorting order and shows it.
 * Popups form a stack with a shared blocker placed one order below a blocking popup, while only
 * one screen is current at a time. Creation fills the pools, and the first frame then starts the
 * loading that leads to the game.
 */
#include "Game/UI/UIManager.h"

#include "Game/UI/Popups/Main_Popup.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/UI/Screens/Loading_Screen.h"

namespace {

constexpr int TARGET_FRAME_RATE = 60;

std::type_index ClassOf(const BaseUIView& view) {
    // The view is polymorphic, so typeid yields its actual class and not BaseUIView. The pools are
    // keyed by this.
    return typeid(view);
}

const ViewTemplate* Lookup(const std::vector<ViewTemplate>& registry, std::type_index type) {
    const auto found = std::ranges::find(registry, type, &ViewTemplate::type);
    // Points into the registry itself, so it holds only as long as that vector is unchanged.
    return found == registry.end() ? nullptr : &*found;
}

std::vector<ViewTemplate> LatestOfEachClass(const std::vector<ViewTemplate>& templates) {
    std::vector<ViewTemplate> registry;
    for (const ViewTemplate& prefab : templates) {
        // A later template replaces an earlier one of the same class and takes its place at the
        // end: A1, B, A2 becomes B, A2.
        std::erase_if(registry, [&](const ViewTemplate& earlier) { return earlier.type == prefab.type; });
        registry.push_back(prefab);
    }
    return registry;
}

} // namespace

UIManager::UIManager(const Stage& stage, const ViewTemplates& templates)
    : _stage(stage), _screenPrefabs(LatestOfEachClass(templates.screens)),
      _pooledScreenPrefabs(LatestOfEachClass(templates.pooledScreens)),
      _popupPrefabs(LatestOfEachClass(templates.popups)) {}

void UIManager::OnFirstFrame() {
    // The game screen is opened from the loading's callback, so without a loading view nothing is
    // opened here.
    if (const Ref<Loading_Screen> loading = ShowPooledScreen<Loading_Screen>())
        loading->RunLoading([this] {
            ShowPooledScreen<Gameplay_Screen>();
            ShowPopup<Main_Popup>(false);
        });
}

Ref<UIManager> UIManager::Instance() {
    // Covers calls made before OnCreate has claimed the instance. If the search fails too, the
    // caller gets null.
    if (!s_instance)
        s_instance = Scene::Find<UIManager>();
    if (!s_instance)
        Log::Error("Không tìm thấy UIManager trong Scene!");
    return s_instance;
}

void UIManager::OnCreate() {
    if (!Scene::ClaimInstance(s_instance, *this))
        return;
    // A view goes back to the pool as its hide animation starts. It is still seen there, but is no longer open.
    _stage.poolContainer->GetOrAdd<CanvasGroup>().catchesTouches = false;
    UpdatePopupBlocker(0, false);
    PreloadPools(1);
    App::SetTargetFrameRate(TARGET_FRAME_RATE);
}

BaseUIView* UIManager::ShowPopup(std::type_index type, bool isBlockUI) {
    const ViewTemplate* prefab = Lookup(_popupPrefabs, type);
    if (!prefab)
        return nullptr;

    BaseUIView& view = GetFromPool(*prefab, _popupPool, *_stage.popupContainer);
    // Counts the popups already open, so the third one lies two steps above the base. The step has
    // to leave room for the blocker at one below.
    const int order = POPUP_BASE_SORT_ORDER + SORT_ORDER_STEP * static_cast<int>(_openPopupStack.size());
    view.SetSortingOrder(order);
    view.SetBlocking(isBlockUI);
    view.Show();
    _openPopupStack.emplace_back(view);
    // A popup that does not block leaves the blocker where it was, perhaps under an earlier popup.
    if (isBlockUI) {
        UpdatePopupBlocker(order - 1, true);
        CountBlockingPopups(+1);
    }
    return &view;
}

void UIManager::HideTopPopup() {
    if (!_openPopupStack.empty())
        Close(_openPopupStack.back().Get());
}

void UIManager::HideAllPopups() {
    while (!_openPopupStack.empty())
        HideTopPopup();
}

// The blocker is put back under the top popup even when there was nothing to close.
void UIManager::Close(BaseUIView* popup) {
    // Taken off the stack before Hide, so code run by Hide already finds it closed. A popup that
    // is null or not open matches nothing, and so is neither pooled twice nor counted twice.
    const bool wasOpen = std::erase(_openPopupStack, Ref<BaseUIView>(popup)) > 0;
    if (wasOpen) {
        popup->Hide();
        ReturnToPool(*popup, _popupPool);
    }
    if (_openPopupStack.empty())
        UpdatePopupBlocker(0, false);
    else
        UpdatePopupBlocker(_openPopupStack.back()->SortingOrder() - 1, _openPopupStack.back()->IsBlocking());
    // Raised last, when the stack and the blocker have settled, so listeners see the final state.
    if (wasOpen && popup->IsBlocking())
        CountBlockingPopups(-1);
}

BaseUIView* UIManager::TopmostOf(std::type_index type) const {
    // Searches from the top, so of several open copies the latest is found. The class has to match
    // exactly; a derived one does not count.
    const auto found = std::find_if(_openPopupStack.rbegin(), _openPopupStack.rend(),
                                    [&](const Ref<BaseUIView>& popup) { return ClassOf(*popup) == type; });
    return found == _openPopupStack.rend() ? nullptr : found->Get();
}

bool UIManager::IsOnTop(std::type_index type) const {
    return !_openPopupStack.empty() && ClassOf(*_openPopupStack.back()) == type;
}

Ref<BaseUIView> UIManager::GetTopBlockingPopup() const {
    const auto found = std::find_if(_openPopupStack.rbegin(), _openPopupStack.rend(),
                                    [](const Ref<BaseUIView>& popup) { return popup->IsBlocking(); });
    return found == _openPopupStack.rend() ? nullptr : *found;
}

void UIManager::CountBlockingPopups(int change) {
    _blockingPopupCount += change;
    OnBlockingPopupStackChanged.Raise(_blockingPopupCount);
}

void UIManager::UpdatePopupBlocker(int sortingOrder, bool show) const {
    if (!_stage.popupBlocker)
        return;
    _stage.popupBlocker->SetActive(show);
    // The order matters only while the blocker is shown, so callers that hide it pass 0.
    if (show)
        _stage.popupBlocker->order = sortingOrder;
}

BaseUIView* UIManager::ShowScreen(std::type_index type, bool pooled) {
    const ViewTemplate* prefab = Lookup(pooled ? _pooledScreenPrefabs : _screenPrefabs, type);
    if (!prefab)
        return nullptr;

    // Comes after the lookup, so a request for an unknown class leaves the current screen in
    // place.
    HideCurrentScreen();
    BaseUIView& view = pooled ? GetFromPool(*prefab, _screenPool, *_stage.screenContainer)
                              : prefab->recipe.Instantiate(_stage.screenContainer);
    view.SetSortingOrder(SCREEN_SORT_ORDER);
    view.Show();
    _currentScreen = view;
    _isCurrentScreenPooled = pooled;
    return &view;
}

void UIManager::HideCurrentScreen() {
    if (!_currentScreen)
        return;
    // Lifts the leaving screen above the next one, so that its hide animation is seen on top.
    _currentScreen->SetSortingOrder(_currentScreen->SortingOrder() + 1);
    _currentScreen->Hide();
    if (_isCurrentScreenPooled)
        ReturnToPool(*_currentScreen, _screenPool);
    else
        _currentScreen->Host().Destroy();
    _currentScreen = nullptr;
}

void UIManager::PreloadPools(int countPerPrefab) {
    Preload(_pooledScreenPrefabs, _screenPool, SCREEN_SORT_ORDER, countPerPrefab);
    Preload(_popupPrefabs, _popupPool, POPUP_BASE_SORT_ORDER, countPerPrefab);
}

void UIManager::Preload(const Registry& registry, Pool& pool, int sortingOrder, int count) const {
    for (const ViewTemplate& prefab : registry) {
        for (int copy = 0; copy < count; ++copy) {
            BaseUIView& view = prefab.recipe.Instantiate(_stage.poolContainer);
            view.SetSortingOrder(sortingOrder);
            // Preloaded copies wait inactive, unlike closed views, which are pooled while still
            // animating.
            view.SetActive(false);
            ReturnToPool(view, pool);
        }
    }
}

BaseUIView& UIManager::GetFromPool(const ViewTemplate& prefab, Pool& pool, Object& container) {
    // A class not seen before gets an empty queue here, which leads to a new instance.
    auto& idle = pool[prefab.type];
    if (idle.empty())
        return prefab.recipe.Instantiate(container);
    // Views come back at the end of the queue, so the one idle longest is reused first and one
    // that is still animating out gets the most time.
    BaseUIView& view = *idle.front();
    idle.pop_front();
    view.Host().SetParent(container);
    return view;
}

void UIManager::ReturnToPool(BaseUIView& view, Pool& pool) const {
    pool[ClassOf(view)].emplace_back(view);
    // Moves the view under the pool's container without deactivating it, as that would cut off the
    // hide animation.
    view.Host().SetParent(*_stage.poolContainer);
}
