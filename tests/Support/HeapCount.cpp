/*
 * Replaces the global operator new and delete, so that an allocation raises its thread's count
 * and, while tracing is on, prints the call stack. The memory itself comes from malloc.
 */
#include "Support/HeapCount.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

thread_local long t_allocations = 0;
thread_local bool t_tracing = false;

void Trace(std::size_t size) {
    // Finding the frames may itself allocate; that is not the caller's.
    t_tracing = false;
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::fprintf(stderr, "allocation of %zu bytes:\n", size);
    // Leaves out frame 0, which is Trace itself; 2 is standard error.
    backtrace_symbols_fd(frames.data() + 1, count - 1, 2);
    t_tracing = true;
}

} // namespace

namespace HeapCount {

long ThisThread() {
    return t_allocations;
}

void SetTracing(bool on) {
    t_tracing = on;
}

} // namespace HeapCount

void* operator new(std::size_t size) {
    ++t_allocations;
    if (t_tracing)
        Trace(size);
    // malloc(0) may return null, which would look like a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
