/*
 * Keeps the scene's ownership tree and spreads activity through it. Objects own their components
 * and children, so a move takes the owning pointer out of one list and puts it into another.
 * Changes of activity go through RefreshActivity, which updates the flags of the whole subtree and
 * then has each affected component reconcile its callbacks.
 */
#include "Engine/Scene/Object.h"

#include "Engine/PerRun.h"
#include "Engine/Scene/SceneRunner.h"

#include <stdexcept>

namespace Engine {
namespace {

// The components that are yet to hear of an activation. A callback may activate more, so it is used as a stack.
PerRun<std::vector<Component*>> s_affected;

} // namespace

Object::Object(std::string name, Object* parent)
    : _activeInHierarchy(!parent || parent->_activeInHierarchy), _parent(parent), _name(std::move(name)) {}

Object& Object::SetName(std::string name) {
    _name = std::move(name);
    return *this;
}

Object& Object::AddChild(std::string name) {
    // The constructor is private, so make_unique cannot reach it.
    return *_children.emplace_back(new Object(std::move(name), this));
}

Object& Object::Build(std::string name, const std::function<void(Object&)>& build) {
    Object& child = AddChild(std::move(name));
    child.Furnish(build);
    return child;
}

void Object::Furnish(const std::function<void(Object&)>& build) {
    _underConstruction = true;
    // Switches the object off, so components attached by the builder find it inactive and make no
    // callbacks until the second refresh.
    RefreshActivity();
    build(*this);
    _underConstruction = false;
    RefreshActivity();
}

void Object::Destroy() {
    SceneRunner::ScheduleDestruction(*this);
}

void Object::SetParent(Object& parent) {
    if (parent.IsWithin(*this))
        throw std::logic_error("cannot move " + _name + " under itself");
    parent._children.push_back(Detach());
    // Must follow Detach, which searches the old parent's list, and precede the two calls below,
    // which read the new parent.
    _parent = &parent;
    Moved();
    RefreshActivity();
}

void Object::SetSiblingIndex(std::size_t index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = _parent->_children;
    // The index counts the siblings without this object, and a larger one means the end: of three
    // children, index 9 becomes 2.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object& Object::SetActive(bool active) {
    _active = active;
    RefreshActivity();
    return *this;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Reconcile asks the host whether it is active, so the host has to be set first.
    attached._host = this;
    attached.Reconcile();
    return attached;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = _parent->_children;
    // The object must have a parent, which the scene's root has not.
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The whole subtree changes before any component hears of it, so a callback never sees it half done.
void Object::RefreshActivity() {
    std::vector<Component*>& affected = *s_affected;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    // Goes by index because a callback may come back here and grow the vector. With 3 entries
    // present, a nested call starts at 3, handles its own and cuts back to 3.
    for (std::size_t i = first; i < affected.size(); ++i)
        affected[i]->Reconcile();
    affected.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_underConstruction && (!_parent || _parent->_activeInHierarchy);
    // An unchanged flag means that the children, which depend on it, are already right.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components) {
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children)
        child->SpreadActivity(affected);
}

} // namespace Engine
