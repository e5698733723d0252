// The writer thread: with write-behind on, saves are written off the frame.
#include "platform/store_parts.h"

namespace pf::store_detail {

namespace {

// ---------------------------------------------------------------- the writer
//
// With write-behind on, saves are handed to one writer thread in the order
// they were made; the frame that saved goes on at once. Saves queued while
// the writer is busy are written together as one (the newest content of each
// file wins), through the same journal, so each still lands whole.
class Writer {
public:
    ~Writer() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void setOn(bool on) {
        if (!on) waitIdle();
        std::lock_guard lock(m_);
        on_ = on;
        if (on_ && !thread_.joinable()) thread_ = std::thread([this] { run(); });
    }

    bool on() {
        std::lock_guard lock(m_);
        return on_;
    }

    void push(std::vector<FileWrite> files) {
        {
            std::lock_guard lock(m_);
            queue_.push_back(std::move(files));
        }
        wake_.notify_one();
    }

    bool idle() {
        std::lock_guard lock(m_);
        return queue_.empty() && !busy_;
    }

    void waitIdle() {
        std::unique_lock lock(m_);
        idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
    }

private:
    void run() {
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, nothing left
            std::vector<std::vector<FileWrite>> jobs = std::move(queue_);
            queue_.clear();
            busy_ = true;
            lock.unlock();
#ifdef ESCAPE_FAULT_INJECTION
            if (const int ms = g_slowWriterMs.load()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
#endif
            std::vector<FileWrite> merged;
            for (auto& job : jobs)
                for (auto& f : job) {
                    auto same = std::find_if(merged.begin(), merged.end(), [&](const FileWrite& m) { return m.path == f.path; });
                    if (same != merged.end())
                        *same = std::move(f);
                    else
                        merged.push_back(std::move(f));
                }
            try {
                // Files that already hold their bytes are read back here,
                // not on the frame that saved: nothing else writes them
                // while this thread does.
                std::erase_if(merged, [](const FileWrite& f) {
                    return !pathExists(journalPath(directoryOf(f.path))) && sameOnDisk(f.path, f.text);
                });
                std::string who, why;
                if (!writeAtomically(merged, who, why)) reportFailure(who, why);
            } catch (const std::exception& e) {
                reportFailure("writer", std::string("could not write a save (") + e.what() + ")");
            }
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::vector<std::vector<FileWrite>> queue_;
    bool on_ = false, busy_ = false, stop_ = false;
    std::thread thread_;
};

Writer& writer() {
    static Writer w;
    return w;
}

}  // namespace

// Is `text` what the store file at `path` already holds? Only trusted with
// no write queued or under way and no interrupted save waiting to be
// finished (the next write finishes it first). With write-behind on, the
// writer looks instead, off the frame: false here.
bool alreadyOnDisk(const std::string& path, const std::string& text) {
    if (writer().on() || !writer().idle()) return false;
    if (pathExists(journalPath(directoryOf(path)))) return false;
    return sameOnDisk(path, text);
}

// Writes the files as one, now or on the writer thread.
bool submit(std::vector<FileWrite> files) {
    if (files.empty()) return true;
    Writer& w = writer();
    if (w.on()) {
        w.push(std::move(files));
        return true;
    }
    std::string who, why;
    if (!writeAtomically(files, who, why)) {
        reportFailure(who, why);
        return false;
    }
    return true;
}

}  // namespace pf::store_detail

namespace pf {

using namespace store_detail;

void Store::setWriteBehind(bool on) { writer().setOn(on); }

void Store::waitForWrites() { writer().waitIdle(); }

}  // namespace pf
