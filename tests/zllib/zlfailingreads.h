// Read errors on demand: while a FailingReads lives, every stream the
// library opens for reading on that file gives its first bytes and then
// fails with EIO, as a failing disk would. The test program links with
// --wrap=fopen so the library's opens come here.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace zltest {

class FailingReads {
public:
    FailingReads(const std::filesystem::path &file, size_t goodBytes);
    ~FailingReads();
    FailingReads(const FailingReads &) = delete;
    FailingReads &operator=(const FailingReads &) = delete;
};

} // namespace zltest
