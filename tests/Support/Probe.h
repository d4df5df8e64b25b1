/*
 * Passes a component's engine callbacks on to two functions that a test can replace. Lifecycle,
 * focus, pause and quit calls arrive as short names, contacts as the contact itself and whether it
 * has just begun.
 */
#pragma once

#include "Engine/Engine.h"

#include <functional>
#include <string_view>

// A component that hands each of its callbacks, by name, to the test.
class Probe : public Engine::Component {
public:
    // Does nothing until a test sets it, because calling an empty std::function would throw.
    std::function<void(std::string_view callback)> onCallback = [](std::string_view) {};
    std::function<void(const Engine::Contact&, bool began)> onContact = [](const Engine::Contact&, bool) {};

private:
    void OnCreate() override { onCallback("create"); }
    void OnEnable() override { onCallback("enable"); }
    void OnFirstFrame() override { onCallback("first"); }
    void OnFrame() override { onCallback("frame"); }
    void OnLateFrame() override { onCallback("late"); }
    void OnDisable() override { onCallback("disable"); }
    void OnDestroy() override { onCallback("destroy"); }
    // One callback with a flag becomes two names, so a test can compare plain strings.
    void OnFocus(bool focused) override { onCallback(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { onCallback(paused ? "pause" : "resume"); }
    void OnQuit() override { onCallback("quit"); }
    void OnContactEnter(const Engine::Contact& contact) override { onContact(contact, true); }
    void OnContactStay(const Engine::Contact& contact) override { onContact(contact, false); }
};
