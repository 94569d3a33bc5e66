// Helpers shared by the utility library tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes(void); // the sanitizer's allocator
#endif

#include "zllib/zlerr.h"
#include "zllib/zlexc.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"

namespace zltest {

// Bytes the process holds from its allocator now.
inline size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Sets (or, with a null value, removes) an environment variable for the
// lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value) : name_(name)
    {
        if (const char *old = std::getenv(name))
            old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *name_;
    std::optional<std::string> old_;
};

// Death tests run in a freshly started copy of the test program, so the
// library's process-wide state (memory mode, string pool) starts unset and
// environment variables set by the test are read anew.
inline void useFreshProcesses()
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

// In a death test: everything printed goes to the checked error stream, in
// the order it was printed.
inline void mergeStdoutIntoStderr()
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

// The folder of the library's compiled catalogues and a scratch folder for
// the tests' own; both are on WDIR while the tests run (zlcatalogues_env).
std::string catalogueDir();
std::string scratchDir();
// The path with backslashes, as the library's existence tests read it.
std::string systemPath(std::string path);

// Compiles the message source into the scratch folder as <name>.zmb and
// returns the file's path; statuses receives every compiler report.
std::string compileCatalogue(const std::string &name, const std::string &source,
                             std::vector<int> *statuses = nullptr);

// A catalogue of the test's own, "zltest<number>", compiled from one
// message definition.
zlMsgFile *catalogueWith(int number, const char *text);

// Owns one reference to an error chain.
struct ChainRef {
    errorObject *chain = nullptr;
    ~ChainRef() { zlErrRelease(chain); }
};

// What a caught raise carried.
struct Raised {
    std::string catalogue;
    std::string text;
    int severity;
};

// Runs body(arg) in a protected block of the mask: the caught error, or
// nothing when the body completed. The body's frames are crossed by the
// jump, so they hold only trivially destructible locals.
inline std::optional<Raised> raisedBy(uint32_t mask, void (*body)(void *arg), void *arg)
{
    ChainRef caught;
    if (zlExcProtect(mask, body, arg, &caught.chain))
        return std::nullopt;
    const char *catalogue = zlErrCatalogue(caught.chain);
    const char *text = zlErrText(caught.chain);
    return Raised{catalogue ? catalogue : "", text ? text : "", zlErrSeverity(caught.chain)};
}

// Number of live blocks allocated under the tag (debugging mode only).
inline int liveBlocks(const char *tag)
{
    int count = 0;
    zlMemVisitTag(tag, [](void *counter, void *) { ++*static_cast<int *>(counter); }, &count);
    return count;
}

} // namespace zltest
