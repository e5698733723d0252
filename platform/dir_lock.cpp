#include "platform/dir_lock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pf {

namespace {

bool sameFile(int fd, const std::string& path) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void setCloseOnExec(int fd, bool on) {
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, on ? (flags | FD_CLOEXEC) : (flags & ~FD_CLOEXEC));
}

}  // namespace

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

DirectoryLock::Result DirectoryLock::acquire(const std::string& dir, int inherited, std::string& why) {
    namespace fs = std::filesystem;
    const std::string path = (fs::path(dir) / kFileName).string();
    // The parent that started this process holds the lock through this very
    // descriptor, and waits for this process: the lock passes on with it.
    if (inherited >= 0 && sameFile(inherited, path) && ::flock(inherited, LOCK_EX | LOCK_NB) == 0) {
        setCloseOnExec(inherited, true);
        fd_ = inherited;
        return Result::Held;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);  // a failure shows at the open below
    // Opening never blocks or follows a link; a read-only folder still lets
    // an existing lock file be locked through a read-only descriptor.
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | flags);
    if (fd < 0) {
        why = "cannot open " + path + " (" + std::strerror(errno) + ")";
        return Result::Unavailable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = path + " is not a regular file";
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::Busy;
        why = "cannot lock " + path + " (" + std::strerror(err) + ")";
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

void DirectoryLock::passOnToChild(bool on) const {
    if (fd_ >= 0) setCloseOnExec(fd_, !on);
}

}  // namespace pf
