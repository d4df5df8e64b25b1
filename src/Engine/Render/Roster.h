#pragma once

#include "Engine/PerRun.h"

#include <algorithm>
#include <vector>

namespace Engine {

// The components of one kind that want the engine's attention. Each must leave before it is destroyed.
template <class T> class Roster {
public:
    static const std::vector<T*>& Members() { return *s_members; }

    static void Join(T& member) {
        if (std::find(s_members->begin(), s_members->end(), &member) == s_members->end())
            s_members->push_back(&member);
    }
    static void Leave(T& member) { std::erase(*s_members, &member); }

private:
    static inline PerRun<std::vector<T*>> s_members;
};

} // namespace Engine
