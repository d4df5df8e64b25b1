#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// A set of physics layers, one bit each. The game gives the bits their meaning.
using Layers = std::uint16_t;
constexpr Layers DEFAULT_LAYER = 1;
constexpr Layers ALL_LAYERS = 0xffff;

// Points of a rectangle, as shares of its size from the bottom left.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
} // namespace Anchor

// A node of the scene: a name, a placement under its parent, components and children.
//
// Every object also has a rectangle, which hangs from anchors in its parent's. In the world the rectangles have
// no size, so that anchors mean nothing there and the anchored position is the local position.
class Object final : public Entity {
public:
    Layers layer = DEFAULT_LAYER;
    std::string tag;

    const std::string& Name() const { return _name; }
    Object& SetName(std::string name);

    // Hierarchy

    Object& AddChild(std::string name);
    // Adds a child and runs `build` on it. The components wake only afterwards, with their fields all set.
    Object& Build(std::string name, const std::function<void(Object&)>& build);
    // The object and its children go at the end of the frame.
    void Destroy();

    Object* Parent() const { return _parent; }
    std::span<const std::unique_ptr<Object>> Children() const { return _children; }
    // Makes this the last child of `parent`, with the same local placement.
    void SetParent(Object& parent);
    void SetSiblingIndex(std::size_t index);
    // Whether this is `ancestor` or lies anywhere below it.
    bool IsWithin(const Object& ancestor) const;

    Object& SetActive(bool active);
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    // A hidden object stays active, but drawing and touches pass it and its children by at no cost.
    void SetHidden(bool hidden) { _hidden = hidden; }
    bool IsHidden() const { return _hidden; }

    // Components

    template <std::derived_from<Component> T, class... Args> T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // The first component of that type: on this object, on it or the nearest ancestor, on it or an active child.
    template <class T> T* Find() const;
    template <class T> T* FindInParents() const;
    template <class T> T* FindInChildren() const;
    // Like Find, but throws when there is none.
    template <class T> T& Get() const { return *Ref<T>(Find<T>()); }
    template <class T> T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    // Placement under the parent

    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    Object& SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
    Object& SetLocalX(float x) { return SetLocalPosition({x, LocalPosition().y}); }
    Object& SetLocalY(float y) { return SetLocalPosition({LocalPosition().x, y}); }
    float Rotation() const { return _rotation; }
    Object& SetRotation(float degrees);
    Vec2 Scale() const { return _scale; }
    Object& SetScale(Vec2 scale);
    Object& SetScale(float scale) { return SetScale({scale, scale}); }

    // Placement in the world

    Vec2 Position() const { return ToWorld().origin; }
    Object& SetPosition(Vec2 position);
    float WorldRotation() const;
    Object& SetWorldRotation(float degrees);
    const Affine& ToWorld() const {
        if (_placementStale)
            UpdatePlacement();
        return _toWorld;
    }
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }
    // From now on, calls OnMoved on this object's components.
    void ReportMoves() { _reportsMoves = true; }

    // Depth hides nothing; of several colliders at a point, the one with the least depth is picked.
    float Depth() const { return _depth + (_parent ? _parent->Depth() : 0); }
    void SetDepth(float depth) { _depth = depth; }

    // Rectangle

    // Hangs the rectangle's middle at `position` from one point of the parent's.
    Object& Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Makes the rectangle fill the parent's, less a margin on each side.
    Object& Stretch(Vec2 margin = {});

    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Object& SetAnchoredPosition(Vec2 position);
    Object& SetAnchoredX(float x) { return SetAnchoredPosition({x, _anchoredPosition.y}); }
    Object& SetAnchoredY(float y) { return SetAnchoredPosition({_anchoredPosition.x, y}); }
    Rect Anchors() const { return _anchors; }
    Object& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    Object& SetPivot(Vec2 pivot);

    Vec2 Size() const;
    Object& SetSize(Vec2 size) { return SetExtraSize(size - AnchoredSpan()); }
    Object& SetWidth(float width) { return SetSize({width, Size().y}); }
    Object& SetHeight(float height) { return SetSize({Size().x, height}); }
    // Makes the rectangle this much larger than the span between its anchors.
    Object& SetExtraSize(Vec2 size);
    // The rectangle's corners, each measured from its anchor.
    Rect Offsets() const;
    Object& SetOffsets(Vec2 min, Vec2 max);
    // The rectangle in the object's own space, where the pivot is zero.
    Rect LocalRect() const;

private:
    friend class SceneRunner;

    Object(std::string name, Object* parent);

    void Furnish(const std::function<void(Object&)>& build);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Vec2 AnchorPoint() const;
    Vec2 AnchoredSpan() const;
    template <class T> Object& Change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            Moved();
        return *this;
    }
    void Moved();
    void UpdatePlacement() const;

    mutable Affine _toWorld;
    mutable bool _placementStale = true;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _underConstruction = false;
    bool _hidden = false;
    bool _reportsMoves = false;

    Vec2 _anchoredPosition;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _depth = 0;
    Rect _anchors{Anchor::CENTER, Anchor::CENTER};
    Vec2 _pivot = Anchor::CENTER;
    Vec2 _extraSize;

    Object* _parent;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    std::string _name;
};

template <class T> T* Object::Find() const {
    for (const auto& component : _components)
        if (auto* found = dynamic_cast<T*>(component.get()))
            return found;
    return nullptr;
}

template <class T> T* Object::FindInParents() const {
    T* found = Find<T>();
    return found || !_parent ? found : _parent->FindInParents<T>();
}

template <class T> T* Object::FindInChildren() const {
    if (T* found = Find<T>())
        return found;
    for (const auto& child : _children)
        if (T* found = child->_active ? child->FindInChildren<T>() : nullptr)
            return found;
    return nullptr;
}

} // namespace Engine
