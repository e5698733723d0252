// The disk operations every write goes through, and the test builds' way to
// stop them after the Nth as a crash would.
#include "platform/store_parts.h"

namespace pf::store_detail {

// ---------------------------------------------------------------- disk operations
//
// Every operation that changes the disk goes through here, so a test build
// can stop them at any point as a crash would.
#ifdef ESCAPE_FAULT_INJECTION
struct FaultState {
    long budget = -1;  // operations allowed in all; -1: no limit
    long done = 0;
    bool stopped = false;
};
std::atomic<int> g_slowWriterMs{0};
FaultState& faultState() {
    static FaultState f;
    return f;
}
#endif

// May the next operation happen? `torn` is set when it is the first one
// refused and a write, which then goes half way.
bool allowOp(bool* torn) {
#ifdef ESCAPE_FAULT_INJECTION
    FaultState& f = faultState();
    if (f.budget >= 0 && (f.stopped || f.done >= f.budget)) {
        if (!f.stopped && torn) *torn = true;
        f.stopped = true;
        errno = EIO;
        return false;
    }
    ++f.done;
#else
    (void)torn;
#endif
    return true;
}

bool writeAll(int fd, const std::string& text, int& err) {
    bool torn = false;
    if (!allowOp(&torn)) {
        if (torn && !text.empty()) (void)!::write(fd, text.data(), text.size() / 2);
        err = EIO;
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int makeTemp(std::string& tmpl) {
    if (!allowOp()) return -1;
    return ::mkstemp(tmpl.data());
}

int syncFd(int fd) {
    if (!allowOp()) return -1;
    return ::fsync(fd);
}

int renameFile(const std::string& from, const std::string& to) {
    if (!allowOp()) return -1;
    return std::rename(from.c_str(), to.c_str());
}

int removeFile(const std::string& path) {
    if (!allowOp()) return -1;
    return ::unlink(path.c_str());
}

bool syncDirectory(const std::string& dir, int& err) {
    if (!allowOp()) {
        err = EIO;
        return false;
    }
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0 || ::fsync(dfd) != 0) {
        err = errno;
        if (dfd >= 0) ::close(dfd);
        return false;
    }
    ::close(dfd);
    return true;
}

bool makeDirectories(const fs::path& dir, std::string& why) {
    if (dir.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (!allowOp()) {
        why = "stopped";
        return false;
    }
    fs::create_directories(dir, ec);
    if (ec) why = ec.message();
    return !ec;
}

std::string directoryOf(const std::string& path) {
    const std::string dir = fs::path(path).parent_path().string();
    return dir.empty() ? std::string(".") : dir;
}

}  // namespace pf::store_detail

namespace pf {

using namespace store_detail;

#ifdef ESCAPE_FAULT_INJECTION
namespace faults {
void stopAfter(long ops) { faultState() = {ops < 0 ? 0 : ops, 0, false}; }
void clear() { faultState() = {}; }
bool stopped() { return faultState().stopped; }
void slowWriter(int ms) { g_slowWriterMs = ms; }
long done() { return faultState().done; }
}  // namespace faults
#endif

}  // namespace pf
