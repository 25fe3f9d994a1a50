// Forgetting the pages of data built into the program: the pages wholly
// inside the stretch leave the process's memory, those it shares with
// anything around it stay, and every byte reads the same afterwards.
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Whether the page holding `at` is in the process's memory, by the kernel's
// own page table (/proc/self/pagemap, bit 63).
bool Present(const void *at)
{
    const int pagemap = open("/proc/self/pagemap", O_RDONLY);
    std::uint64_t entry = 0;
    const off_t index = off_t(std::uintptr_t(at) / std::uintptr_t(sysconf(_SC_PAGESIZE)));
    const bool read = pagemap >= 0 && pread(pagemap, &entry, sizeof entry, index * off_t(sizeof entry)) == sizeof entry;
    if (pagemap >= 0)
        close(pagemap);
    return read && (entry >> 63) != 0;
}

TEST(ForgetReadPages, FileMappedPagesLeaveMemoryAndReadTheSame)
{
    const long page = sysconf(_SC_PAGESIZE);
    char path[] = "/tmp/forget-pagesXXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    std::vector<unsigned char> bytes(std::size_t(page) * 8);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + i / 4096);
    ASSERT_EQ(write(file, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    auto *mapped = static_cast<const unsigned char *>(mmap(nullptr, bytes.size(), PROT_READ, MAP_PRIVATE, file, 0));
    close(file);
    unlink(path);
    ASSERT_NE(mapped, MAP_FAILED);
    unsigned sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        sum += mapped[i];
    ASSERT_NE(sum, 0u);
    for (int p = 0; p < 8; ++p)
        ASSERT_TRUE(Present(mapped + p * page)) << p;

    // From the middle of page 1 to the middle of page 6: pages 2 to 5 go.
    ForgetReadPages(mapped + page + page / 2, std::size_t(page) * 5);
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(Present(mapped + p * page), p < 2 || p > 5) << p;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ASSERT_EQ(mapped[i], bytes[i]) << i;

    // A stretch within one page leaves it.
    ForgetReadPages(mapped + 10, 100);
    EXPECT_TRUE(Present(mapped));
    munmap(const_cast<unsigned char *>(mapped), bytes.size());
}

} // namespace
