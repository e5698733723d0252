#include "platform/heap.h"

#include <cstdlib>
#include <vector>

namespace pf {

void keepHeapRoom(std::size_t bytes) {
    // Blocks below the size the C library maps on its own, so they come
    // from the heap itself, one after the other: each page is written once.
    // One more block above them, never written and never freed, keeps the
    // room they leave when freed from being handed back to the system (only
    // free room at the very top is), so the heap's next growth lands on
    // pages already there. Should the library place the blocks otherwise,
    // the room is simply given back, as before.
    constexpr std::size_t kBlock = 64 * 1024, kPage = 4096;
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock + 1);
    for (std::size_t got = 0; got < bytes; got += kBlock) {
        void* b = std::malloc(kBlock);
        if (!b) break;
        volatile char* p = static_cast<volatile char*>(b);
        for (std::size_t i = 0; i < kBlock; i += kPage) p[i] = 0;
        blocks.push_back(b);
    }
    // A few, one per call, held for the whole process (and so never
    // destroyed, not even at exit).
    static auto* const fences = new std::vector<void*>;
    if (void* fence = std::malloc(kBlock)) fences->push_back(fence);
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
}

}  // namespace pf
