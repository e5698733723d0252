#include "platform/heap.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace pf {

void keepHeapRoom(std::size_t bytes) {
    // One block above the room, never written, keeps the room from being
    // handed back to the system when it is freed (only free room at the very
    // top is). The last call's block goes first: the room is made afresh.
    static void* fence = nullptr;
    std::free(fence);
    fence = nullptr;
    // Blocks below the size the C library maps on its own, so they come
    // from the heap itself, one after the other; their pages are mapped now.
    // Should the library place the blocks otherwise, the room is simply
    // given back, as before.
    constexpr std::size_t kBlock = 64 * 1024, kPage = 4096;
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock + 1);
    for (std::size_t got = 0; got < bytes; got += kBlock) {
        void* b = std::malloc(kBlock);
        if (!b) break;
        blocks.push_back(b);
    }
    for (void* b : blocks) {
#if defined(MADV_POPULATE_WRITE)
        // The system maps a block's pages in one call, not one fault each.
        const auto from = (reinterpret_cast<std::uintptr_t>(b) + kPage - 1) & ~(kPage - 1);
        const auto to = (reinterpret_cast<std::uintptr_t>(b) + kBlock) & ~(kPage - 1);
        if (to > from && ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0) continue;
#endif
        volatile char* p = static_cast<volatile char*>(b);
        for (std::size_t i = 0; i < kBlock; i += kPage) p[i] = 0;
    }
    fence = std::malloc(kBlock);
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
}

}  // namespace pf
