/*
 * Keeps, for each event type, the list of handlers in order of subscription, and calls them when
 * an event is published. Append and Remove copy the list, change the copy and put it in the old
 * one's place under the lock. Dispatch takes the current list and runs it unlocked, so a handler
 * that is added meanwhile first hears the next event.
 */
#include "Game/Utils/EventBus/EventBus.h"

#include <iostream>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Vexo::Events {

// A list is never changed, only replaced, so a dispatch keeps the one it began with at the cost of a count. The lock
// is held only while the table is read or changed, never while a handler runs, so a handler may subscribe or publish.
struct EventBus::Table {
    struct Handler {
        Owner owner;
        Key key;
        std::function<void(const void*)> call;
    };
    using Handlers = std::vector<Handler>;

    std::mutex lock;
    std::unordered_map<std::type_index, std::shared_ptr<const Handlers>> lists;

    // The caller holds the lock, here and in the two functions below.
    std::shared_ptr<const Handlers> Find(std::type_index type) const {
        const auto entry = lists.find(type);
        return entry == lists.end() ? nullptr : entry->second;
    }

    Handlers Living(std::type_index type) const {
        const auto current = Find(type);
        Handlers handlers = current ? *current : Handlers{};
        // Handlers of vanished owners are cleared out only here, when a list is next changed;
        // until then Dispatch skips them.
        std::erase_if(handlers, [](const Handler& handler) { return !handler.owner; });
        return handlers;
    }

    void Replace(std::type_index type, Handlers handlers) {
        if (handlers.empty())
            lists.erase(type);
        else
            lists[type] = std::make_shared<const Handlers>(std::move(handlers));
    }
};

PerRun<EventBus::Table> EventBus::s_event;

// Refuses a null handler at subscription, where the mistake is made, and not at some later
// publish.
void EventBus::RequireHandler(bool isPresent) {
    if (!isPresent)
        throw std::invalid_argument("handler");
}

void EventBus::Append(std::type_index type, Owner owner, Key key, std::function<void(const void*)> call) {
    const std::scoped_lock lock(s_event->lock);
    Table::Handlers handlers = s_event->Living(type);
    handlers.push_back({owner, key, std::move(call)});
    s_event->Replace(type, std::move(handlers));
}

void EventBus::Remove(std::type_index type, Owner owner, Key key) {
    const std::scoped_lock lock(s_event->lock);
    Table::Handlers handlers = s_event->Living(type);
    const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Table::Handler& handler) {
        return handler.owner == owner && handler.key == key;
    });
    if (latest != handlers.rend())
        handlers.erase(std::next(latest).base());
    s_event->Replace(type, std::move(handlers));
}

void EventBus::Dispatch(std::type_index type, const void* event) {
    const auto snapshot = [type] {
        const std::scoped_lock lock(s_event->lock);
        return s_event->Find(type);
    }();
    if (!snapshot)
        return;
    for (const Table::Handler& handler : *snapshot) {
        try {
            // Asked right before each call, because an earlier handler in this loop may have
            // destroyed the owner.
            if (handler.owner)
                handler.call(event);
        } catch (const FatalError&) {
            ReportCurrentException();
        } catch (const std::exception& failure) {
            std::cout << "Error in event handler: " << failure.what() << '\n' << std::flush;
        }
    }
}

} // namespace Vexo::Events
