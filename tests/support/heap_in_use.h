// The bytes the process holds from its heap now, by the allocator's own
// count (every thread's arena): what a test bounds where the memory a
// structure keeps must not grow, the pages the allocator keeps for reuse
// left out. Under AddressSanitizer, its allocator's count, freed blocks in
// its quarantine left out.
#pragma once
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VELQUOR_HEAP_BY_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELQUOR_HEAP_BY_SANITIZER 1
#endif
#endif

#if defined(VELQUOR_HEAP_BY_SANITIZER)
// The sanitizer runtime's count; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace TestSupport {

inline std::size_t heapInUse() {
#if defined(VELQUOR_HEAP_BY_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

}  // namespace TestSupport
