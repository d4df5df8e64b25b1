#include "Engine/Scene/FrameList.h"

#include "Engine/Failure.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void FrameList::Add(Component& component) {
    Component::FrameSeat& seat = component.*_seat;
    if (!seat.wanted)
        return;
    seat.index = _members.size();
    _members.push_back(&component);
}

void FrameList::Remove(Component& component) {
    const std::size_t index = std::exchange((component.*_seat).index, Component::FrameSeat::NONE);
    if (index == Component::FrameSeat::NONE)
        return;
    _members[index] = nullptr;
    _hasGaps = true;
}

void FrameList::Run(const Object* within) {
    // Whoever joins during the pass waits for the next one, so that nobody is called twice. The list may grow under
    // the loop, so it goes by index up to the count at the start.
    for (std::size_t i = 0, count = _members.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Component* member = _members[i];
        if (!member || (within && !member->Host().IsWithin(*within)))
            continue;
        Guarded([&] { (member->*_callback)(); });
        if (!(member->*_seat).wanted)
            Remove(*member);
    }
    if (std::exchange(_hasGaps, false))
        CloseGaps();
}

void FrameList::CloseGaps() {
    std::erase(_members, nullptr);
    for (std::size_t i = 0; i < _members.size(); ++i)
        (_members[i]->*_seat).index = i;
}

} // namespace Engine
