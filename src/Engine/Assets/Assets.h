#pragma once

#include "Engine/Scene/MainThread.h"
#include "Engine/Scene/Ref.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

// The content folder, and the run's catalogue of data assets. A key is only ever looked up in the catalogue; it
// never becomes part of a path. Assets stay where they are until shutdown.
namespace Engine::Assets {

// The file at that path under the content folder.
std::filesystem::path PathOf(std::string_view relativePath);

namespace Detail {
void Store(std::type_index type, std::string key, std::shared_ptr<void> asset);
void* Lookup(std::type_index type, std::string_view key);
} // namespace Detail

// Enters an asset under a key that its type does not use yet.
// The key is moved into the catalogue, which clang-tidy 14 does not see in a template that is not instantiated.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
template <class T> T& Add(std::string key, T asset) {
    const auto stored = std::make_shared<T>(std::move(asset));
    Detail::Store(typeid(T), std::move(key), stored);
    return *stored;
}

// Null when there is none.
template <class T> const T* Load(std::string_view key) {
    return static_cast<const T*>(Detail::Lookup(typeid(T), key));
}

// Answers in a later frame; with null when there is none.
template <class T> void LoadAsync(Owner owner, std::string key, std::function<void(const T*)> done) {
    MainThread::Post(owner, [key = std::move(key), done = std::move(done)] { done(Load<T>(key)); });
}

} // namespace Engine::Assets
