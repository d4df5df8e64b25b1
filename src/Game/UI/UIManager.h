#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/Prelude.h"

#include <deque>
#include <map>
#include <vector>

// The views that can be shown. Of two templates of one class, the later counts.
struct ViewTemplates {
    // Made anew at each show.
    std::vector<ViewTemplate> screens;
    std::vector<ViewTemplate> pooledScreens;
    std::vector<ViewTemplate> popups;
};

// Owns the screens and popups: the one current screen, the stack of open popups, the pools of idle copies, and the
// blocker that lies under the top blocking popup. Showing a class that has no template does nothing and gives none.
class UIManager : public Component {
public:
    static constexpr int SCREEN_SORT_ORDER = 1;
    static constexpr int POPUP_BASE_SORT_ORDER = 100;
    static constexpr int SORT_ORDER_STEP = 10;

    struct Stage {
        Ref<Object> screenContainer;
        Ref<Object> popupContainer;
        Ref<Object> poolContainer;
        // May be empty.
        Ref<Canvas> popupBlocker;
    };

    // Carries the new CurrentBlockingPopupCount.
    Signal<int> OnBlockingPopupStackChanged;

    UIManager(const Stage& stage, const ViewTemplates& templates);

    static Ref<UIManager> Instance();

    template <class T> Ref<T> ShowPopup(bool isBlockUI) { return static_cast<T*>(ShowPopup(typeid(T), isBlockUI)); }
    template <class T> Ref<T> ShowPopupAlone(bool isBlockUI) {
        HideAllPopups();
        return ShowPopup<T>(isBlockUI);
    }

    // Closes the topmost open popup of exactly that class.
    template <class T> void HidePopup() { Close(TopmostOf(typeid(T))); }
    // Closes that very copy, if it is open.
    void HidePopup(BaseUIView& popup) { Close(&popup); }
    void HideTopPopup();
    void HideAllPopups();

    template <class T> bool IsPopupOnTop() const { return IsOnTop(typeid(T)); }
    Ref<BaseUIView> GetTopBlockingPopup() const;
    int CurrentBlockingPopupCount() const { return _blockingPopupCount; }
    // Bottom first.
    const std::vector<Ref<BaseUIView>>& OpenPopups() const { return _openPopupStack; }

    template <class T> Ref<T> ShowPooledScreen() { return static_cast<T*>(ShowScreen(typeid(T), /*pooled=*/true)); }
    template <class T> Ref<T> ShowScreen() { return static_cast<T*>(ShowScreen(typeid(T), /*pooled=*/false)); }
    template <class T> Ref<T> GetCurrentScreen() const { return dynamic_cast<T*>(_currentScreen.Get()); }

    void PreloadPools(int countPerPrefab);

private:
    // Kept in the designers' order, so that the views are always created in the same one.
    using Registry = std::vector<ViewTemplate>;
    using Pool = std::map<std::type_index, std::deque<Ref<BaseUIView>>>;

    void OnCreate() override;
    void OnFirstFrame() override;

    BaseUIView* ShowPopup(std::type_index type, bool isBlockUI);
    BaseUIView* TopmostOf(std::type_index type) const;
    bool IsOnTop(std::type_index type) const;
    void Close(BaseUIView* popup);
    void CountBlockingPopups(int change);
    void UpdatePopupBlocker(int sortingOrder, bool show) const;

    BaseUIView* ShowScreen(std::type_index type, bool pooled);
    void HideCurrentScreen();

    void Preload(const Registry& registry, Pool& pool, int sortingOrder, int count) const;
    static BaseUIView& GetFromPool(const ViewTemplate& prefab, Pool& pool, Object& container);
    void ReturnToPool(BaseUIView& view, Pool& pool) const;

    static inline Ref<UIManager> s_instance;

    Stage _stage;
    Registry _screenPrefabs;
    Registry _pooledScreenPrefabs;
    Registry _popupPrefabs;
    Pool _screenPool;
    Pool _popupPool;
    Ref<BaseUIView> _currentScreen;
    bool _isCurrentScreenPooled = false;
    std::vector<Ref<BaseUIView>> _openPopupStack;
    int _blockingPopupCount = 0;
};
