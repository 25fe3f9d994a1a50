/*
 * Reads a regular file whole into memory, replaces one on disk in a single step, and lets go of
 * mapped pages. Reading checks the opened descriptor, not the path, so the entry cannot be swapped
 * between the check and the read. Writing fills a randomly named neighbour in the same folder,
 * flushes and closes it, and only then renames it over the target; a failed write, flush, close or
 * rename removes the neighbour and returns the system's reason.
 */
#include "WholeFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor on every way out.
struct TDescriptor {
    int fd = -1;
    ~TDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::string Reason(int error)
{
    return std::strerror(error);
}

} // namespace

std::optional<std::string> ReadRegularFile(const std::string &path, std::size_t largest)
{
    // O_NOFOLLOW refuses a link, O_NONBLOCK keeps a FIFO from blocking the
    // open; what is opened is then checked to be a regular file.
    TDescriptor file{::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {
    };
    // The order matters: status holds nothing until fstat succeeds, and the size is compared
    // before memory is set aside for it.
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        std::size_t(status.st_size) > largest)
        return std::nullopt;
    std::string bytes(std::size_t(status.st_size), '\0');
    std::size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + read, bytes.size() - read);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        read += std::size_t(got);
    }
    char more;
    if (::read(file.fd, &more, 1) != 0) // grew while read
        return std::nullopt;
    return bytes;
}

std::string WriteWholeFile(const std::string &path, std::string_view bytes)
{
    struct stat old {
    };
    const bool replacesFile = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = replacesFile ? old.st_mode & 07777 : 0666; // less the umask
    std::random_device random;
    std::string temporary;
    TDescriptor file;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temporary = path + ".new-" + std::to_string(random() % 1000000000u);
        file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (file.fd < 0 && errno != EEXIST)
            return Reason(errno);
    }
    if (file.fd < 0)
        return Reason(EEXIST);
    const auto failed = [&](int error) {
        ::unlink(temporary.c_str());
        return Reason(error);
    };
    // open lets the umask cut the mode: 0664 under a umask of 022 comes out as 0644, so the old
    // bits are set again.
    if (replacesFile)
        ::fchmod(file.fd, mode);
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t put = ::write(file.fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return failed(put < 0 ? errno : ENOSPC);
        written += std::size_t(put);
    }
    // A full disk may show only when the data reaches it, or at the close.
    if (::fsync(file.fd) != 0)
        return failed(errno);
    // Taken out of the holder first, or its destructor would close the same number a second time.
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0)
        return failed(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return failed(errno);
    return {};
}

void ForgetReadPages(const void *bytes, std::size_t size)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = std::uintptr_t(bytes);
    // Rounded inwards to whole pages: with pages of 4096, start 5000 and size 10000 give first
    // 8192 and end 12288, so one page goes. A stretch without a whole page leaves first at or past
    // end.
    const std::uintptr_t first = (start + page - 1) / page * page, end = (start + size) / page * page;
    if (page > 0 && first < end)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
}
