#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// While one is alive, what is allocated is left out of the leak check. The system's OpenGL driver keeps some memory
// for good when it first draws, which the check would otherwise blame on us.
class DriverMemory {
public:
    // User-provided, so that a plain build does not count an unused instance as a dead variable.
    DriverMemory() {}  // NOLINT(modernize-use-equals-default): user-provided on purpose, as said above
    ~DriverMemory() {} // NOLINT(modernize-use-equals-default): the same
    DriverMemory(const DriverMemory&) = delete;
    DriverMemory& operator=(const DriverMemory&) = delete;

private:
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler _notOurs;
#endif
};
