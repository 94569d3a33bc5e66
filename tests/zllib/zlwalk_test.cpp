// Wildcard walks over a small tree made by the test, and the sorted
// listings with their visitors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <time.h>
#include <utime.h>

#include "zllib/zlexc.h"
#include "zllib/zlfile.h"
#include "zllib/zlmem.h"
#include "zllib/zlpath.h"
#include "zllib/zlregexp.h"
#include "zllib/zlwalk.h"
#include "zlfstest.h"
#include "zltest.h"

namespace {

using zltest::ScopedCwd;
using zltest::TempTree;

// lib holds two .sym files that differ in case, a text file and two directories, one of them named
// like a .sym file. cwd is built after tree, so the tree exists before the working directory moves
// to its root, which lets the relative patterns below resolve inside it. cwd is destroyed first.
class ZlWalkTest : public ::testing::Test {
protected:
    ZlWalkTest()
    {
        tree.file("lib/a.sym", "aa");
        tree.file("lib/B.SYM", "b");
        tree.file("lib/c.txt");
        tree.dir("lib/sub");
        tree.dir("lib/sub.sym");
    }
    // With no name this gives the lib directory with a trailing backslash, the form the walks
    // report for "lib\\".
    std::string lib(const std::string &name = "") const { return tree.sys("lib") + "\\" + name; }

    TempTree tree;
    ScopedCwd cwd{tree.root()};
};

// Visitors return 1 to keep walking and 0 to stop.
int collect(const char *path, void *paths)
{
    static_cast<std::vector<std::string> *>(paths)->push_back(path);
    return 1;
}

int stopAtFirst(const char *path, void *paths)
{
    collect(path, paths);
    return 0;
}

// Walk order is not fixed, so results are compared sorted. Byte order puts "B.SYM" before "a.sym".
std::vector<std::string> sorted(std::vector<std::string> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST_F(ZlWalkTest, LoopMatchesPatternsAndKinds)
{
    // Each row lists a pattern, the kinds to visit, the code expected back and the visited paths.
    // Wildcards match names in any case, but a name without wildcards depends on the file system,
    // so "A.SYM" gives 4 while "*.SYM" finds both files.
    const struct {
        const char *pattern;
        int kind;
        int code;
        std::vector<std::string> visited;
    } cases[] = {
        {"lib\\*.sym", ZL_KIND_FILE, 0, {lib("B.SYM"), lib("a.sym")}},
        {"lib\\*.SYM", ZL_KIND_FILE, 0, {lib("B.SYM"), lib("a.sym")}}, // names match in any case
        {"lib\\*.sym", ZL_KIND_DIR, 0, {lib("sub.sym")}},
        {"lib\\*.sym", ZL_KIND_ANY, 0, {lib("B.SYM"), lib("a.sym"), lib("sub.sym")}},
        {"lib\\*", ZL_KIND_DIR, 0, {lib("sub"), lib("sub.sym")}}, // never "." or ".."
        {"lib\\.*", ZL_KIND_ANY, 4, {}},
        {"lib\\*.none", ZL_KIND_ANY, 4, {}},
        {"lib\\a.sym", ZL_KIND_FILE, 0, {lib("a.sym")}},
        {"lib\\A.SYM", ZL_KIND_FILE, 4, {}}, // the file system itself is case-sensitive
        {"lib\\sub", ZL_KIND_FILE, 4, {}},
        {"lib\\sub", ZL_KIND_DIR, 0, {lib("sub")}},
        {"lib\\", ZL_KIND_DIR, 0, {lib()}},
        {"lib\\", ZL_KIND_FILE, 2, {}}, // a file was asked for but the name is empty
        {"missing\\*.sym", ZL_KIND_ANY, 4, {}},
        {"C:\\", ZL_KIND_DIR, 0, {"C:\\"}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> visited;
        EXPECT_EQ(zlFileLoop(c.pattern, c.kind, collect, &visited), c.code) << c.pattern;
        EXPECT_EQ(sorted(visited), c.visited) << c.pattern;
    }
}

TEST_F(ZlWalkTest, LoopStopsEarly)
{
    // A null callback is allowed, and the code still tells whether anything matched.
    EXPECT_EQ(zlFileLoop("lib\\*.sym", ZL_KIND_FILE, nullptr, nullptr), 0);
    EXPECT_EQ(zlFileLoopNoArg("lib\\*.zzz", ZL_KIND_FILE, nullptr), 4);
    std::vector<std::string> visited;
    // Stopping early still returns 0, after exactly one visit.
    EXPECT_EQ(zlFileLoop("lib\\*", ZL_KIND_ANY, stopAtFirst, &visited), 0);
    EXPECT_EQ(visited.size(), 1u);
}

TEST_F(ZlWalkTest, FilesTimedAtTheEpochAreNotFound)
{
    tree.file("lib/epoch.txt");
    // tzset must run first so that timezone holds the local offset the stored times are shifted
    // by. The exact-name lookup then rejects the file with 4.
    tzset();
    utimbuf times{1 + timezone, 1 + timezone}; // reads back as time 1
    utime((tree / "lib/epoch.txt").c_str(), &times);
    EXPECT_EQ(zlFileLoop("lib\\epoch.txt", ZL_KIND_FILE, nullptr, nullptr), 4);
    EXPECT_EQ(zlFileLoop("lib\\epoch.*", ZL_KIND_FILE, nullptr, nullptr), 0); // a walk reads no times
}

TEST_F(ZlWalkTest, ListingsAreSortedInByteOrderWithStatus)
{
    // A plain read lists names only, in byte order, and the caller owns the single reference.
    zsDirCache *names = zsDirCacheRead(tree.sys("lib").c_str());
    std::vector<std::string> listed;
    for (int i = 0; i < names->count; ++i)
        listed.push_back(names->entries[i].name);
    EXPECT_EQ(listed, (std::vector<std::string>{"B.SYM", "a.sym", "c.txt", "sub", "sub.sym"}));
    EXPECT_EQ(names->refcount, 1);
    zsDirCacheRelease(names);

    // The status read takes the directory with a trailing backslash. Entry 1 is a.sym with its 2
    // bytes, and entry 3 is the directory sub.
    zsDirCache *withStatus = zsDirCacheReadStat(lib().c_str());
    ASSERT_EQ(withStatus->count, 5);
    EXPECT_EQ(withStatus->entries[1].size, 2);
    EXPECT_EQ(withStatus->entries[1].kind, ZL_KIND_FILE);
    EXPECT_EQ(withStatus->entries[3].kind, ZL_KIND_DIR);
    // AddRef then Release leaves the count at 1, and the next Release drops the caller's last
    // reference.
    zsDirCacheAddRef(withStatus);
    zsDirCacheRelease(withStatus);
    EXPECT_EQ(withStatus->refcount, 1);
    zsDirCacheRelease(withStatus);
}

TEST_F(ZlWalkTest, SortOrdersAnyListing)
{
    // The sort compares bytes, so digits come before upper case and upper case before lower case,
    // and "b" precedes "b2" as its prefix.
    const std::vector<std::string> names = {"m", "b", "Z", "a", "b2", "0", "zz"};
    zsDirCache *listing = zsDirCacheAlloc(static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i)
        listing->entries[i].name = zlStrDup(names[i].c_str());
    zsDirCacheSort(listing);
    std::vector<std::string> order;
    for (int i = 0; i < listing->count; ++i)
        order.push_back(listing->entries[i].name);
    EXPECT_EQ(order, (std::vector<std::string>{"0", "Z", "a", "b", "b2", "m", "zz"}));
    zsDirCacheFree(listing);
}

// A stopAfter of -1 never equals a count, so such a visit never stops. With 1, collectEntry
// returns 0 after the first name.
struct Visit {
    std::vector<std::string> names;
    int stopAfter = -1;
};

int collectEntry(void *arg, const char *, const char *name, time_t, long, int)
{
    auto *visit = static_cast<Visit *>(arg);
    visit->names.push_back(name);
    return static_cast<int>(visit->names.size()) != visit->stopAfter;
}

TEST_F(ZlWalkTest, ListingLoopCountsMatchingEntries)
{
    Visit visit;
    // The return value is the number of entries visited. "*.SYM" matches both .sym files
    // regardless of case, and a null pattern matches every entry.
    EXPECT_EQ(zsDirCacheLoop("lib", "*.SYM", ZL_KIND_FILE, collectEntry, &visit), 2);
    EXPECT_EQ(visit.names, (std::vector<std::string>{"B.SYM", "a.sym"}));
    EXPECT_EQ(zsDirCacheLoop("lib", nullptr, ZL_KIND_ANY, ZL_NULL_CALLBACK(zsDirCacheLoopFn), nullptr), 5);
    EXPECT_EQ(zsDirCacheLoop("lib", nullptr, ZL_KIND_DIR, ZL_NULL_CALLBACK(zsDirCacheLoopFn), nullptr), 2);
    Visit stopping;
    stopping.stopAfter = 1;
    // Given a file instead of a directory, the loop visits that file alone and passes its full
    // path. A missing directory gives 4.
    EXPECT_EQ(zsDirCacheLoop("lib", nullptr, ZL_KIND_ANY, collectEntry, &stopping), 1);
    Visit file;
    EXPECT_EQ(zsDirCacheLoop("lib\\c.txt", nullptr, ZL_KIND_ANY, collectEntry, &file), 1);
    EXPECT_EQ(file.names, std::vector<std::string>{lib("c.txt")});
    EXPECT_EQ(zsDirCacheLoop("missing", nullptr, ZL_KIND_ANY, collectEntry, &file), 4);
}

// The raise leaves through the protected block that raisedBy sets up, so control never reaches the
// end of this function.
int raiseFromVisit(void *, const char *, const char *, time_t, long, int)
{
    zlRaiseText(ZL_EXC_USER(1), "zltest", ZL_SEV_ERROR, "visitor failed");
}

TEST_F(ZlWalkTest, ListingLoopPassesARaiseOn)
{
    // The protected mask matches the raised class, so the loop passes the raise out to raisedBy.
    auto raised = zltest::raisedBy(
        ZL_EXC_USER(1),
        [](void *) { zsDirCacheLoop("lib", nullptr, ZL_KIND_ANY, raiseFromVisit, nullptr); }, nullptr);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->text, "visitor failed");
}

TEST_F(ZlWalkTest, FindComparesNamesCaseSensitively)
{
    // zsDirCacheFind writes the full path into out, which must hold ZL_PATH_SIZE bytes. FILE skips
    // the directory sub, while ANY accepts it.
    char out[ZL_PATH_SIZE];
    EXPECT_EQ(zsDirCacheFind("lib\\a.sym", ZL_KIND_FILE, out), 1);
    EXPECT_EQ(out, lib("a.sym"));
    EXPECT_EQ(zsDirCacheFind("lib\\A.SYM", ZL_KIND_FILE, out), 0);
    EXPECT_EQ(zsDirCacheFind("lib\\sub", ZL_KIND_FILE, out), 0);
    EXPECT_EQ(zsDirCacheFind("lib\\sub", ZL_KIND_ANY, out), 1);
    EXPECT_EQ(zsDirCacheFind("missing\\a.sym", ZL_KIND_ANY, out), 0);
}

// Group 1 is the single letter the expression captures.
int collectRegexp(const char *path, void *paths, zlRegexpMatch match)
{
    static_cast<std::vector<std::string> *>(paths)->push_back(std::string(path) + "=" +
                                                            std::string(match.start[1], match.end[1]));
    return 1;
}

TEST_F(ZlWalkTest, RegexpLoopPassesTheMatch)
{
    // Among the files only a.sym and c.txt start with a letter from a to c followed by a dot,
    // because B.SYM is upper case. No directory matches, so the directory walk gives 4, as a
    // missing directory does.
    zlRegexpT *expression = zlRegexpCompile("^([a-c])\\.");
    std::vector<std::string> visited;
    EXPECT_EQ(zsDirCacheLoopRegexp(lib().c_str(), ZL_KIND_FILE, expression, collectRegexp, &visited), 0);
    EXPECT_EQ(visited, (std::vector<std::string>{lib("a.sym") + "=a", lib("c.txt") + "=c"}));
    EXPECT_EQ(zsDirCacheLoopRegexp(lib().c_str(), ZL_KIND_DIR, expression,
                                   ZL_NULL_CALLBACK(zsDirCacheRegexpFn), nullptr),
              4);
    EXPECT_EQ(zsDirCacheLoopRegexp(tree.sys("missing\\").c_str(), ZL_KIND_ANY, expression, collectRegexp,
                                   &visited),
              4);
    // The compiled expression is freed through zlMemFree.
    zlMemFree(expression);
}

TEST_F(ZlWalkTest, MergeCarriesStatusOverForSharedNames)
{
    // zsDirCacheGet is given 42 as the listing's time. Setting every size to 999 lets the test
    // tell which status came from this older listing.
    zsDirCache *older = zsDirCacheGet(lib().c_str(), 42);
    for (int i = 0; i < older->count; ++i)
        older->entries[i].size = 999; // marks status taken from the older listing
    tree.file("lib/d.new", "dddd");
    zsDirCache *newer = zsDirCacheRead(tree.sys("lib").c_str());
    // The merge copies the older time 42 and each shared name's status into the newer listing and
    // keeps a reference to it. d.new exists only in the newer read, so it keeps its own size of 4.
    zsDirCacheMerge(lib().c_str(), older, newer);
    EXPECT_EQ(newer->mtime, 42);
    EXPECT_EQ(newer->refcount, 2); // the caller's and the kept one
    for (int i = 0; i < newer->count; ++i) {
        const bool isNew = std::string(newer->entries[i].name) == "d.new";
        EXPECT_EQ(newer->entries[i].size, isNew ? 4 : 999) << newer->entries[i].name;
    }
    // zsDirCachePurge drops the kept reference, leaving only the caller's reference to release.
    zsDirCachePurge();
    EXPECT_EQ(newer->refcount, 1);
    zsDirCacheRelease(newer);
}

} // namespace
