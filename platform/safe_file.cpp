/*
 * Turns a path into bytes in two steps: openRegular opens the file and checks the descriptor it
 * got, then either mmap maps its pages or readOpen copies them. The open descriptor is handed from
 * one step to the next, and the step that ends the work closes it. Both public readers empty `out`
 * first, so a failed call leaves no earlier bytes there. The nesting check stands apart and works
 * on text already in memory.
 */
#include "platform/safe_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pf {

namespace {

// Opens `path` for reading when it is a regular file of at most `limit`
// bytes: Ok with `fd` open and `size` its size, else the result (no fd).
ReadResult openRegular(const std::string& path, std::size_t limit, int& fd, std::size_t& size, int& err) {
    err = 0;
    // O_NONBLOCK: opening a FIFO with no writer must not hang the start.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        err = errno;
        return (err == ENOENT || err == ENOTDIR) ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st {};
    ReadResult r = ReadResult::Ok;
    // Asks about the open descriptor, not the path, so the checks hold for the very file that gets
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        err = errno;
        r = ReadResult::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        r = ReadResult::NotRegular;
    } else if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit) {
        r = ReadResult::TooLarge;
    }
    if (r != ReadResult::Ok) {
        ::close(fd);
        fd = -1;
        return r;
    }
    size = static_cast<std::size_t>(st.st_size);
    return r;
}

// Reads the open file to its end into `out` (closing it), never more than `limit`.
ReadResult readOpen(int fd, std::size_t size, std::size_t limit, std::string& out, int& err) {
    // `size` only saves reallocations; the loop goes by what read returns, so a file that changed
    // length since the check is still read to its end, within the limit.
    out.reserve(size);
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            out.clear();
            return ReadResult::Failed;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (out.size() + static_cast<std::size_t>(n) > limit) {
            ::close(fd);
            out.clear();
            return ReadResult::TooLarge;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

}  // namespace

ReadResult readRegularFile(const std::string& path, std::size_t limit, std::string& out, int& err) {
    out.clear();
    int fd = -1;
    std::size_t size = 0;
    const ReadResult r = openRegular(path, limit, fd, size, err);
    if (r != ReadResult::Ok) return r;
    return readOpen(fd, size, limit, out, err);
}

FileBytes::FileBytes(FileBytes&& o) noexcept : map_(o.map_), mapSize_(o.mapSize_), own_(std::move(o.own_)) {
    o.map_ = nullptr;
    o.mapSize_ = 0;
}

FileBytes& FileBytes::operator=(FileBytes&& o) noexcept {
    if (this != &o) {
        // Undoes this object's own mapping before its address is overwritten; the self test above
        // keeps that from destroying the bytes about to be taken.
        clear();
        map_ = o.map_;
        mapSize_ = o.mapSize_;
        own_ = std::move(o.own_);
        o.map_ = nullptr;
        o.mapSize_ = 0;
    }
    return *this;
}

FileBytes::~FileBytes() { clear(); }

void FileBytes::clear() {
    if (map_) ::munmap(const_cast<char*>(map_), mapSize_);
    map_ = nullptr;
    mapSize_ = 0;
    own_.clear();
}

ReadResult mapRegularFile(const std::string& path, std::size_t limit, FileBytes& out, int& err) {
    out.clear();
    int fd = -1;
    std::size_t size = 0;
    const ReadResult r = openRegular(path, limit, fd, size, err);
    if (r != ReadResult::Ok) return r;
    // mmap refuses a length of 0, so an empty file goes to readOpen and comes out as an empty
    // copy.
    if (size > 0) {
        void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            ::close(fd);
            // A mapping outlives its descriptor, so the address and length are all that munmap
            // needs later.
            out.map_ = static_cast<const char*>(p);
            out.mapSize_ = size;
            return ReadResult::Ok;
        }
    }
    return readOpen(fd, size, limit, out.own_, err);
}

std::string describe(ReadResult r, std::size_t limit, int err) {
    switch (r) {
        case ReadResult::Ok: return "was read";
        case ReadResult::Missing: return "does not exist";
        case ReadResult::NotRegular: return "is not a regular file";
        case ReadResult::TooLarge: return "is larger than " + std::to_string(limit) + " bytes";
        case ReadResult::Failed: return "cannot be read (" + std::string(std::strerror(err)) + ")";
    }
    return "cannot be read";
}

bool jsonNestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string and
            // expose the brackets after it.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > limit) return false;
                break;
            case ']':
            case '}':
                // Held at 0, so stray closers earn no credit: with limit 1, `]][[` is refused at
                // its second opener, where a count starting from -2 would let it pass.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace pf
