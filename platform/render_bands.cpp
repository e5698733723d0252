// The drawing threads: a picture drawn whole (a view or close-up opening, a
// resize, a zoom's tween) is cut into bands of rows drawn side by side.
#include "platform/render_parts.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace pf::render_detail {

thread_local bool g_sharedDraw = false;
thread_local bool t_onBandJob = false;
bool g_otherThreads = false;

namespace {

// Threads that wait for a job, run bands until none is left and wait again.
// Made on the first banded picture, so a run that never draws one (the
// headless runner) starts no thread.
class BandPool {
public:
    explicit BandPool(int helpers) {
        for (int i = 0; i < helpers; ++i) {
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (const std::system_error&) {
                break;  // fewer helpers: the caller draws what they would have
            }
        }
    }
    ~BandPool() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    void run(int n, const std::function<void(int)>& job) {
        uint64_t gen;
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            count_ = n;
            left_ = n;
            gen = ++generation_;
            next_.store(gen << 32);
        }
        wake_.notify_all();
        work(gen, n, job);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return left_ == 0; });
        job_ = nullptr;
    }

    // Wakes the helpers ahead of a picture's jobs: they wait for its first
    // one awake, as they do for a while after each job. A picture's jobs
    // follow one another within a fraction of a millisecond, which a
    // thread put to sleep and woken again (on a virtual machine above all)
    // can take much of, leaving its bands to the others.
    void warmUp() {
        {
            std::lock_guard lock(mutex_);
            ++warm_;
        }
        wake_.notify_all();
    }

private:
    void serve() {
        uint64_t seen = 0, warmSeen = 0;
        bool waitAwake = false;
        for (;;) {
            if (waitAwake) {
                const auto until = std::chrono::steady_clock::now() + kAwake;
                while (generation_.load(std::memory_order_acquire) == seen && !stop_.load(std::memory_order_relaxed) &&
                       std::chrono::steady_clock::now() < until)
                    pause();
            }
            const std::function<void(int)>* job;
            int count;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || generation_ != seen || warm_ != warmSeen; });
                if (stop_) return;
                waitAwake = true;
                if (generation_ == seen) {
                    warmSeen = warm_;  // woken ahead of a job: wait for it awake
                    continue;
                }
                warmSeen = warm_;
                seen = generation_;
                job = job_;
                count = count_;
            }
            if (job) work(seen, count, *job);
            releaseScratch();
        }
    }

    static void pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    static constexpr std::chrono::microseconds kAwake{300};

    // Takes bands of this job until none is left; the last one done wakes
    // the caller. A helper that wakes late finds the counter moved on to a
    // later job and takes nothing of it.
    void work(uint64_t gen, int count, const std::function<void(int)>& job) {
        int finished = 0;
        for (;;) {
            uint64_t v = next_.load();
            if ((v >> 32) != gen || static_cast<int>(v & 0xFFFFFFFFu) >= count) break;
            if (!next_.compare_exchange_weak(v, v + 1)) continue;
            g_sharedDraw = true;
            t_onBandJob = true;
            job(static_cast<int>(v & 0xFFFFFFFFu));
            t_onBandJob = false;
            g_sharedDraw = false;
            ++finished;
        }
        if (!finished) return;
        std::lock_guard lock(mutex_);
        left_ -= finished;
        if (left_ == 0) done_.notify_all();
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    // Written under the mutex; read without it too, by helpers waiting awake.
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> generation_{0};
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0, left_ = 0;
    std::atomic<uint64_t> next_{0};  // the job's generation, then its next band
    uint64_t warm_ = 0;
};

// ESCAPE_DRAW_THREADS=1 draws on the calling thread alone (to compare, or
// to debug); otherwise up to eight threads share a picture.
int wantedThreads() {
    if (const char* v = std::getenv("ESCAPE_DRAW_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        if (end != v && *end == '\0' && n >= 1) return static_cast<int>(std::min(n, 64L));
    }
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

BandPool* pool() {
    static BandPool p(wantedThreads() - 1);
    return &p;
}

}  // namespace

int drawThreads() {
    static const int n = wantedThreads();
    return n;
}

bool onBandJob() { return t_onBandJob; }

void warmBands() {
    if (drawThreads() > 1) pool()->warmUp();
}

void runBands(int n, const std::function<void(int)>& job) {
    if (n <= 0) return;
    if (n == 1 || drawThreads() <= 1) {
        for (int i = 0; i < n; ++i) {
            g_sharedDraw = n > 1;
            job(i);
        }
        g_sharedDraw = false;
        return;
    }
    g_otherThreads = true;
    pool()->run(n, job);
    g_otherThreads = false;
}

}  // namespace pf::render_detail
