/*
 * Turns a component's flags into lifecycle callbacks, and provides its readable name and its
 * routines. SetEnabled and changes of the object's activity both lead to Reconcile, which makes a
 * callback only where the flags differ from what was last announced.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Failure.h"
#include "Engine/Routines/RoutineRunner.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneRunner.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {
namespace {

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter. It returns null on failure,
    // and the raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace

void Detail::ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("an empty Ref was used as " + ReadableName(type));
}

Object* Detail::HostOf(Component* component) {
    return component ? &component->Host() : nullptr;
}

void Component::SetActive(bool active) {
    _host->SetActive(active);
}

bool Component::IsActiveInHierarchy() const {
    return _host->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineRunner::Start(*this, std::move(routine));
}

std::string Component::TypeName() const {
    const std::string name = ReadableName(typeid(*this));
    // Searches backwards from the first '<', so scopes inside template arguments do not count:
    // Game::Pool<Game::Coin> becomes Pool<Game::Coin>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Makes the callbacks that the component's flags call for. Those may change the flags and come back here, so each
// step looks at them afresh.
void Component::Reconcile() {
    if (!_created && IsActiveInHierarchy()) {
        // Set before the call, so an OnCreate that changes activity cannot cause a second one. A
        // disabled component is created too.
        _created = true;
        Guarded([this] { OnCreate(); });
    }
    const bool live = _enabled && IsActiveInHierarchy();
    if (std::exchange(_live, live) == live)
        return;
    if (live) {
        SceneRunner::Admit(*this);
        Guarded([this] { OnEnable(); });
    } else {
        SceneRunner::Dismiss(*this);
        Guarded([this] { OnDisable(); });
    }
}

} // namespace Engine
