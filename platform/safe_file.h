// Reading the small files the game keeps (stores, settings, art) without
// trusting them: only a regular file is read, never more than a limit, and
// JSON text is checked for nesting before anything walks it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// A line for a message: what the result means ("is not a regular file"...).
std::string describe(ReadResult r, std::size_t limit, int err);

// Is every array and object of this JSON text nested at most `limit` deep?
// Counts brackets outside strings; the text need not be valid JSON.
bool jsonNestingWithin(std::string_view text, int limit);

}  // namespace pf
