#pragma once

#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

#include <array>
#include <bit>
#include <typeindex>

namespace Vexo::Events {

// The hub through which components that do not know each other tell each other what happened. Handlers run at once,
// in the order they were subscribed, on the publisher's thread, and never after their owner is gone. The table itself
// may be used from any thread, but owners are only ever destroyed on the main thread, so the game publishes there.
//
//     EventBus::Subscribe(*this, &Hud::OnPearlChanged);
//     EventBus::Subscribe<OnQuestProgressEvent>(*this, &Hud::Redraw);
//     EventBus::Publish(OnCurrencyChangedEvent{pearls});
class EventBus {
public:
    // The handler takes the event, or nothing when the event's type is named. Subscribed twice, it runs twice.
    template <class T, class Self, class Base> static void Subscribe(Self& owner, void (Base::*handler)(const T&)) {
        Add<T>(owner, KeyOf(handler), [&owner, handler](const T& event) { (owner.*handler)(event); });
    }
    template <class T, class Self, class Base> static void Subscribe(Self& owner, void (Base::*handler)()) {
        Add<T>(owner, KeyOf(handler), [&owner, handler](const T&) { (owner.*handler)(); });
    }

    // Takes back the handler's latest subscription. A dispatch that is under way still calls it.
    template <class T, class Base> static void Unsubscribe(Owner owner, void (Base::*handler)(const T&)) {
        Remove(typeid(T), owner, KeyOf(handler));
    }
    template <class T, class Base> static void Unsubscribe(Owner owner, void (Base::*handler)()) {
        Remove(typeid(T), owner, KeyOf(handler));
    }

    // A handler's failure is printed, and reaches neither the publisher nor the other handlers.
    template <class T> static void Publish(const T& eventData) { Dispatch(typeid(T), &eventData); }

private:
    template <class T> friend class Subscription;

    struct Table;
    // The bytes of a member function pointer, by which handlers of different classes can be compared.
    using Key = std::array<std::byte, sizeof(void (EventBus::*)())>;

    template <class Method> static Key KeyOf(Method handler) {
        RequireHandler(handler != nullptr);
        return std::bit_cast<Key>(handler);
    }

    template <class T, class Call> static void Add(Owner owner, Key key, Call call) {
        Append(typeid(T), owner, key, [call](const void* event) { call(*static_cast<const T*>(event)); });
    }

    static void RequireHandler(bool isPresent);
    static void Append(std::type_index type, Owner owner, Key key, std::function<void(const void*)> call);
    static void Remove(std::type_index type, Owner owner, Key key);
    static void Dispatch(std::type_index type, const void* event);

    static PerRun<Table> s_event;
};

// Listens for as long as it lives, so that a routine may capture its own locals while it waits.
//
//     bool ended = false;
//     const Subscription<OnTutEndEvent> listening([&](const OnTutEndEvent&) { ended = true; });
//     co_await Until{[&] { return ended; }};
template <class T> class Subscription : public Entity {
public:
    explicit Subscription(std::function<void(const T&)> handler) {
        EventBus::RequireHandler(handler != nullptr);
        EventBus::Add<T>(*this, {}, std::move(handler));
    }

    // Stops listening early.
    void Unsubscribe() { EventBus::Remove(typeid(T), *this, {}); }
};

} // namespace Vexo::Events
