#pragma once
// Counts the heap allocations of the calling thread (the program's operator new is replaced by
// one that counts; link tests/support/CountingAllocator.cpp into the test program).
#include <cstdint>

namespace test {

// Allocations made by this thread so far.
std::uint64_t allocationsOfThisThread();

}  // namespace test
