/*
 * Checks how the event bus delivers events: in order of subscription, to a list that stays fixed
 * while a dispatch runs, and past a handler that throws. Listeners append to a vector shared with
 * the fixture, whose Publish sends one event and returns what was heard, emptying the vector for
 * the next round. The last test counts heap allocations instead of calls.
 */
#include "Game/Utils/EventBus/EventBus.h"

#include "Support/EngineTest.h"
#include "Support/HeapCount.h"

using testing::ElementsAre;

namespace {

using Calls = std::vector<std::string>;

class Listener : public Entity {
public:
    Listener(Calls& calls, std::string name, Action then = {})
        : _calls(calls), _name(std::move(name)), _then(std::move(then)) {}

    void OnPearls(const OnCurrencyChangedEvent& event) {
        _calls.push_back(_name + std::to_string(event.currentPearls));
        // The action is emptied before it runs, so it happens once even if it publishes an event
        // that reaches this same listener again.
        if (_then)
            std::exchange(_then, {})();
    }
    void Redraw() { _calls.push_back(_name + " redraws"); }

private:
    Calls& _calls;
    std::string _name;
    Action _then;
};

class Events : public EngineTest {
protected:
    Calls Publish(int pearls) {
        EventBus::Publish(OnCurrencyChangedEvent{pearls});
        return std::exchange(calls, {});
    }

    Calls calls;
};

TEST_F(Events, ReachHandlersInOrderAndUnsubscribingTakesBackTheLatest) {
    Listener a(calls, "a");
    Listener b(calls, "b");
    EventBus::Subscribe(a, &Listener::OnPearls);
    EventBus::Subscribe(b, &Listener::OnPearls);
    EventBus::Subscribe(a, &Listener::OnPearls);
    EventBus::Subscribe<OnCurrencyChangedEvent>(a, &Listener::Redraw);
    EventBus::Subscribe<OnBagFullEvent>(b, &Listener::Redraw);
    EXPECT_THAT(Publish(1), ElementsAre("a1", "b1", "a1", "a redraws"));

    // The same method was subscribed twice and is called twice. This removes the later entry, so a
    // stays ahead of b.
    EventBus::Unsubscribe(a, &Listener::OnPearls);
    // Redraw of b is subscribed to another event only, so this changes nothing.
    EventBus::Unsubscribe<OnCurrencyChangedEvent>(b, &Listener::Redraw);
    EXPECT_THAT(Publish(2), ElementsAre("a2", "b2", "a redraws"));

    void (Listener::*none)(const OnCurrencyChangedEvent&) = nullptr;
    EXPECT_THROW(EventBus::Subscribe(a, none), std::invalid_argument);
}

TEST_F(Events, KeepTheirHandlersForADispatchThatIsUnderWay) {
    Listener b(calls, "b");
    Listener c(calls, "c");
    Listener a(calls, "a", [&] {
        EventBus::Unsubscribe(b, &Listener::OnPearls);
        EventBus::Subscribe(c, &Listener::OnPearls);
        EventBus::Publish(OnCurrencyChangedEvent{2});
    });
    EventBus::Subscribe(a, &Listener::OnPearls);
    EventBus::Subscribe(b, &Listener::OnPearls);
    // The outer dispatch goes on with the handlers it began with: b still hears 1 although a has
    // just unsubscribed it, and c hears only the nested 2.
    EXPECT_THAT(Publish(1), ElementsAre("a1", "a2", "c2", "b1"));
}

TEST_F(Events, ReachNobodyWhoIsGoneOrWhoListenedInAnEarlierRun) {
    std::optional<Subscription<OnCurrencyChangedEvent>> scoped;
    // Destroying a Subscription takes effect even within a running dispatch, unlike
    // EventBus::Unsubscribe: the scoped handler is next in line and is skipped.
    Listener a(calls, "a", [&] { scoped.reset(); });
    EventBus::Subscribe(a, &Listener::OnPearls);
    scoped.emplace([&](const OnCurrencyChangedEvent&) { calls.emplace_back("scoped"); });
    Subscription<OnCurrencyChangedEvent> early([&](const OnCurrencyChangedEvent&) { calls.emplace_back("early"); });
    EXPECT_THAT(Publish(1), ElementsAre("a1", "early"));

    early.Unsubscribe();
    EXPECT_THAT(Publish(2), ElementsAre("a2"));

    Relaunch();
    // The listener is still alive, but a new run starts without the old run's handlers.
    EXPECT_THAT(Publish(3), ElementsAre());
}

TEST_F(Events, GoOnPastAFailingHandler) {
    // The listener records its call before the action throws, which is why a1 is still heard.
    Listener a(calls, "a", [] { throw std::runtime_error("snapped"); });
    Listener b(calls, "b");
    EventBus::Subscribe(a, &Listener::OnPearls);
    EventBus::Subscribe(b, &Listener::OnPearls);

    testing::internal::CaptureStdout();
    const Calls heard = Publish(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error in event handler: snapped\n");
    EXPECT_THAT(heard, ElementsAre("a1", "b1"));
}

class Tally : public Entity {
public:
    void OnPearls(const OnCurrencyChangedEvent& event) { total += event.currentPearls; }
    void OnCatch(const OnFishCaughtEvent& event) { total += static_cast<int>(event.fishId.size()); }
    void Count() { ++total; }

    int total = 0;
};

TEST_F(Events, ArePublishedWithoutTakingMemory) {
    Tally tally;
    EventBus::Subscribe(tally, &Tally::OnPearls);
    EventBus::Subscribe<OnCurrencyChangedEvent>(tally, &Tally::Count);
    EventBus::Subscribe(tally, &Tally::OnCatch);
    const Subscription<OnFishCaughtEvent> scoped([&tally](const OnFishCaughtEvent&) { tally.Count(); });
    // Built before counting starts, and too long for a string's inline buffer, so a copy made
    // during dispatch would show up as an allocation.
    const OnFishCaughtEvent caught{.fishId = std::string(40, 'f')};

    const long before = HeapCount::ThisThread();
    for (int round = 0; round < 100; ++round) {
        EventBus::Publish(OnCurrencyChangedEvent{1});
        EventBus::Publish(caught);
        EventBus::Publish(OnBagFullEvent{});
    }
    EXPECT_EQ(HeapCount::ThisThread() - before, 0);
    // Each round adds 1 pearl and 1 count for the first event, then 40 letters and 1 count for the
    // catch: 43, or 4300 in all. The full-bag event has no listener and must not allocate either.
    EXPECT_EQ(tally.total, 100 * (1 + 1 + 40 + 1));
}

} // namespace
