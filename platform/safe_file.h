// Reading the small files the game keeps (stores, settings, art) without
// trusting them: only a regular file is read, never more than a limit, and
// JSON text is checked for nesting before anything walks it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace pf {

enum class ReadResult {
    Ok,
    Missing,     // no such file (or a directory on the way is missing)
    NotRegular,  // a directory, a pipe, a device...: never opened for reading
    TooLarge,    // more than the limit
    Failed,      // any other error; `err` holds errno
};

// Reads the whole of `path` into `out` when it is a regular file of at most
// `limit` bytes. Opening never blocks (a FIFO is refused, not waited on).
ReadResult readRegularFile(const std::string& path, std::size_t limit, std::string& out, int& err);

// The bytes of a file read by mapRegularFile: the file's pages mapped
// read-only where the system lets it, else a copy. Movable, not copyable; a
// mapping is undone when it goes.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::string text) : own_(std::move(text)) {}
    FileBytes(FileBytes&& o) noexcept;
    FileBytes& operator=(FileBytes&& o) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes();

    const char* data() const { return map_ ? map_ : own_.data(); }
    std::size_t size() const { return map_ ? mapSize_ : own_.size(); }
    std::string_view view() const { return {data(), size()}; }
    bool mapped() const { return map_ != nullptr; }

private:
    friend ReadResult mapRegularFile(const std::string& path, std::size_t limit, FileBytes& out, int& err);
    void clear();

    const char* map_ = nullptr;
    std::size_t mapSize_ = 0;
    std::string own_;
};

// readRegularFile's checks and results without the copy: the file's pages are
// mapped read-only, or read as readRegularFile reads them where mapping
// fails (an empty file, a file system without mappings). A mapped file must
// not be cut short while it is mapped: the files given here are replaced
// whole (written beside and renamed), never rewritten in place.
ReadResult mapRegularFile(const std::string& path, std::size_t limit, FileBytes& out, int& err);

// A line for a message: what the result means ("is not a regular file"...).
std::string describe(ReadResult r, std::size_t limit, int err);

// Is every array and object of this JSON text nested at most `limit` deep?
// Counts brackets outside strings; the text need not be valid JSON.
bool jsonNestingWithin(std::string_view text, int limit);

}  // namespace pf
