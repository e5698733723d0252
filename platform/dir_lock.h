// One game per data directory: while a game runs it holds an exclusive lock
// on a file in its data directory, so a second game started on the same
// directory can tell and stop before it reads or writes anything there (two
// games would each write their own memory over the other's progress, and
// sweep away each other's temporary files).
#pragma once

#include <string>

namespace pf {

class DirectoryLock {
public:
    static constexpr const char* kFileName = "running.lock";

    enum class Result {
        Held,         // this process holds the lock
        Busy,         // another process holds it
        Unavailable,  // no lock could be taken (a read-only folder without the file...); `why` says
    };

    DirectoryLock() = default;
    ~DirectoryLock();  // releases the lock
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // Takes the lock of `dir` without waiting, making the folder and the
    // lock file if they are missing (the file is never written). `inherited`
    // is a descriptor of that lock file which a parent process, holding the
    // lock, handed on to this one; -1 for none.
    Result acquire(const std::string& dir, int inherited, std::string& why);

    // The descriptor that holds the lock, -1 when none. A process that
    // starts its successor lets it inherit this one (see acquire()).
    int fd() const { return fd_; }
    // Lets a process started next inherit the descriptor, or stops that.
    void passOnToChild(bool on) const;

private:
    int fd_ = -1;
};

}  // namespace pf
