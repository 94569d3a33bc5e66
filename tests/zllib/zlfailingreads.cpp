/*
 * Intercepts fopen through the linker wrap, so that reads of one chosen file run out after a set
 * number of bytes. FailingReads records the file's device and inode in the global victim, and its
 * destructor clears that record. __wrap_fopen checks each open against the victim. Read-only opens
 * of that file get an fopencookie stream whose reads go to the real FILE until the byte budget is
 * spent, and then fail with EIO. Every other open goes straight to __real_fopen.
 */
#include "zlfailingreads.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <sys/stat.h>

extern "C" FILE *__real_fopen(const char *path, const char *mode);
extern "C" FILE *__wrap_fopen(const char *path, const char *mode);

namespace {

// The file is matched by device and inode rather than by path, so any spelling of the path, or a
// link to the file, is caught.
struct Victim {
    bool active = false;
    dev_t device = 0;
    ino_t inode = 0;
    size_t goodBytes = 0;
} victim;

struct FailingStream {
    FILE *real;
    size_t left;
};

// Each read is capped at the bytes left. For example, with goodBytes 10 and a 4096-byte buffer,
// the first call returns 10 and the next one fails with EIO. A real end of file makes fread return
// 0, which reads as end of file and not as an error.
ssize_t readSome(void *cookie, char *buffer, size_t size)
{
    auto *stream = static_cast<FailingStream *>(cookie);
    if (stream->left == 0) {
        errno = EIO;
        return -1;
    }
    size_t got = std::fread(buffer, 1, size < stream->left ? size : stream->left, stream->real);
    stream->left -= got;
    return static_cast<ssize_t>(got);
}

// Closing the cookie stream closes the real FILE and frees the FailingStream that __wrap_fopen
// allocated.
int closeReal(void *cookie)
{
    auto *stream = static_cast<FailingStream *>(cookie);
    int result = std::fclose(stream->real);
    delete stream;
    return result;
}

// Only modes that start with 'r' and contain no '+' count. A path that stat cannot resolve never
// matches.
bool isVictim(const char *path, const char *mode)
{
    struct stat status;
    return victim.active && mode[0] == 'r' && std::strchr(mode, '+') == nullptr && stat(path, &status) == 0 &&
           status.st_dev == victim.device && status.st_ino == victim.inode;
}

} // namespace

extern "C" FILE *__wrap_fopen(const char *path, const char *mode)
{
    if (!isVictim(path, mode))
        return __real_fopen(path, mode);
    FILE *real = __real_fopen(path, mode);
    if (real == nullptr)
        return nullptr;
    // Write and seek are null, so the wrapped stream cannot be written to or repositioned.
    cookie_io_functions_t io{readSome, nullptr, nullptr, closeReal};
    return fopencookie(new FailingStream{real, victim.goodBytes}, mode, io);
}

namespace zltest {

// A file that cannot be stat'ed throws filesystem_error carrying errno, and leaves the victim as
// it was.
FailingReads::FailingReads(const std::filesystem::path &file, size_t goodBytes)
{
    struct stat status;
    if (stat(file.c_str(), &status) != 0)
        throw std::filesystem::filesystem_error("no file to fail", file, std::error_code(errno, std::generic_category()));
    victim = Victim{true, status.st_dev, status.st_ino, goodBytes};
}

FailingReads::~FailingReads()
{
    victim = Victim{};
}

} // namespace zltest
