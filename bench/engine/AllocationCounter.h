#pragma once

#include <cstddef>

namespace zahlbrett::bench {

// Heap allocations made through operator new since the program started; this
// binary replaces the global operator new to count them.
std::size_t AllocationCount();

}  // namespace zahlbrett::bench
