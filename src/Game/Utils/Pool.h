#pragma once

#include "Game/Utils/Prelude.h"

#include <queue>

// Copies of one template, put away inactive when done with and handed out again before a new one is made. A new
// copy comes out active, one taken from the pool as it was put away; the caller shows what it takes.
template <class T> class Pool {
public:
    T& Take(const Template<T>& prefab, Ref<Object> parent) {
        if (_waiting.empty())
            return prefab.Instantiate(parent);
        T& item = *_waiting.front();
        _waiting.pop();
        return item;
    }

    void Return(T& item) {
        item.SetActive(false);
        _waiting.emplace(item);
    }

private:
    std::queue<Ref<T>> _waiting;
};
