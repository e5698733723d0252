// The heap room a level is given before it is played.
#include "platform/heap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

long minorFaults() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

// Half a megabyte in the small blocks a view is built of, every byte
// written, as a first visit does.
long faultsOfFirstVisit(std::vector<std::unique_ptr<char[]>>& keep) {
    const long before = minorFaults();
    for (int i = 0; i < 1024; ++i) {
        keep.emplace_back(new char[512]);
        std::memset(keep.back().get(), 1, 512);
    }
    return minorFaults() - before;
}

TEST(HeapRoom, ViewsBuiltAfterwardsFindTheirPagesAlreadyThere) {
    if (kOwnAllocator) GTEST_SKIP() << "a sanitizer's allocator keeps its own heap";
#if defined(__GLIBC__)
    // The strictest library: any free room at the top above 128 KB goes
    // back to the system at once (its first setting, before it learns from
    // large blocks freed that it should keep more).
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
    std::vector<std::unique_ptr<char[]>> keep;
    keep.reserve(4096);
    // Without room, half a megabyte of fresh heap is about 128 pages.
    const long without = faultsOfFirstVisit(keep);
    pf::keepHeapRoom(1u << 20);
    // A system that maps the heap in large pages faults a few times at most
    // whatever the room: there is nothing to tell apart.
    if (without <= 64) GTEST_SKIP() << "fresh heap took only " << without << " faults";
    const long with = faultsOfFirstVisit(keep);
    EXPECT_LT(with, 8) << "without the room: " << without;
    // Made again, the room holds what is in use and is whole once more.
    pf::keepHeapRoom(1u << 20);
    EXPECT_LT(faultsOfFirstVisit(keep), 8);
}

}  // namespace
