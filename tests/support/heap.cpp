#include "support/heap.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it, though the compiler ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace marrowick {

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 usage = mallinfo2();
  return usage.uordblks + usage.hblkhd;
#endif
}

}  // namespace marrowick
