#pragma once

// Counts what each thread takes from the heap through operator new. Counting needs the program's own operator new,
// so only a program that links the HeapCount library counts; in any other the count stays 0.
namespace HeapCount {

// The allocations this thread has made so far.
long ThisThread();

// While on, each allocation this thread makes also prints where it was made, to standard error. The names are
// readable in a program linked with its symbols exported.
void SetTracing(bool on);

} // namespace HeapCount
