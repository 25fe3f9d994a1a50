// Files read and written whole: a file the program keeps or is asked to
// write is never left half-written, and nothing is read or written through
// a link, a FIFO or a device where a regular file is expected.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The bytes of `path` when it is a regular file itself (not a link, a FIFO,
// a device or a folder) of at most `largest` bytes; nothing otherwise.
std::optional<std::string> ReadRegularFile(const std::string &path, std::size_t largest);

// Writes `bytes` as the file `path`, whole or not at all: into a new file
// beside it, every write and the flush to the disk checked, then renamed
// over the entry, which replaces a link or a node there rather than writing
// through it. A regular file replaced keeps its permissions. Why it could
// not be written ("No space left on device"), or nothing.
std::string WriteWholeFile(const std::string &path, std::string_view bytes);

// Lets the process's memory forget the pages of `bytes`, a stretch of a file
// mapped read-only (data built into the program) that has been read through
// once: they come back from the file when next read, so only what is used
// again stays counted. Pages that `bytes` shares with anything else are kept.
void ForgetReadPages(const void *bytes, std::size_t size);
