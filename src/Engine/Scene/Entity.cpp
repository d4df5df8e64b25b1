#include "Engine/Scene/Entity.h"

#include <vector>

namespace Engine {
namespace {

// These outlast every run on purpose: a static Ref left over from one launch must read as empty in the next.
std::vector<std::uint32_t> s_generationTable;
std::vector<std::uint32_t> s_freeSlots;

} // namespace

Entity::Entity() {
    if (s_freeSlots.empty()) {
        s_freeSlots.push_back(static_cast<std::uint32_t>(s_generationTable.size()));
        s_generationTable.push_back(1);
        s_generations = s_generationTable.data();
    }
    _id = {s_freeSlots.back(), s_generations[s_freeSlots.back()]};
    s_freeSlots.pop_back();
}

Entity::~Entity() {
    // A slot that has used up its generations is retired.
    if (++s_generations[_id.slot] != 0)
        s_freeSlots.push_back(_id.slot);
}

} // namespace Engine
