#pragma once

#include "Game/Utils/Prelude.h"

#include <typeindex>

class BaseUIView;

// The recipe for one class of view.
struct ViewTemplate {
    std::type_index type;
    Template<BaseUIView> recipe;
};

// A screen or a popup. It sits on a root of its own, which fills the screen and has a canvas.
class BaseUIView : public Component {
public:
    template <std::derived_from<BaseUIView> T> static ViewTemplate TemplateOf() {
        return {typeid(T), {"view", [](Object& root) -> BaseUIView& { return Furnish(root.Add<T>()); }}};
    }

    // UIManager calls these. An override may animate, so long as a show ends visible and a hide ends inactive, also
    // when one interrupts the other.
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }

    // Whether it was last shown as a blocking popup.
    bool IsBlocking() const { return _isBlocking; }
    void SetBlocking(bool isBlocking) { _isBlocking = isBlocking; }

    Canvas& ViewCanvas() const { return *_canvas; }
    int SortingOrder() const { return _canvas->EffectiveSorting().order; }
    void SetSortingOrder(int order) { _canvas->order = order; }

private:
    // Makes the view's objects under Host() and sets its fields, before OnCreate.
    virtual void BuildLayout() {}

    static BaseUIView& Furnish(BaseUIView& view);

    Ref<Canvas> _canvas;
    bool _isBlocking = false;
};
