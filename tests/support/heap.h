#pragma once

#include <cstddef>

namespace marrowick {

/// The bytes that the process has allocated and not yet freed, whichever allocator serves it.
/// Unlike its resident size, this does not grow with memory that a sanitizer holds back from reuse.
std::size_t heapInUse();

}  // namespace marrowick
