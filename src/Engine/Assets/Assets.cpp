#include "Engine/Assets/Assets.h"

#include "Engine/PerRun.h"

#include <map>
#include <stdexcept>

namespace Engine::Assets {
namespace {

PerRun<std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>>> s_catalogue;

} // namespace

// Both are moved into the catalogue, which clang-tidy 14 does not see through try_emplace.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Detail::Store(std::type_index type, std::string key, std::shared_ptr<void> asset) {
    const auto [entry, isNew] = (*s_catalogue)[type].try_emplace(std::move(key), std::move(asset));
    if (!isNew)
        throw std::logic_error("the asset key " + entry->first + " is taken");
}

void* Detail::Lookup(std::type_index type, std::string_view key) {
    const auto& assets = (*s_catalogue)[type];
    const auto entry = assets.find(key);
    return entry == assets.end() ? nullptr : entry->second.get();
}

} // namespace Engine::Assets
