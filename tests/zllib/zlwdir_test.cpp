// Existence tests with their batch caches, and data files found through
// the working-directory list, its version sub-directories, the workspace
// origin and the anchor; the file queue.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "zllib/zlident.h"
#include "zllib/zlfile.h"
#include "zllib/zlpath.h"
#include "zllib/zlstring.h"
#include "zllib/zlwdir.h"
#include "zlfstest.h"
#include "zltest.h"

namespace {

using zltest::ScopedCwd;
using zltest::ScopedEnv;
using zltest::TempTree;

// Each test starts from an unbuilt list with the default version.
class ZlWdirTest : public ::testing::Test {
protected:
    // The list examples below assume "latest" as the version, so every test sets it before
    // anything is built.
    ZlWdirTest() { zlWdirSetVersion("latest"); }
    ~ZlWdirTest() override
    {
        // Restores the library state a test may have changed: the version, an open file queue (a
        // step of 0 ends it, as the last queue test shows) and the workspace origin. Without this,
        // a later test could inherit any of them.
        zlWdirSetVersion("latest");
        zlWdirFileNext(0, ZL_KIND_ANY);
        zlWsOriginSpecSet(nullptr);
    }
    void useWdir(const std::string &value)
    {
        // emplace replaces any earlier ScopedEnv, so WDIR holds only the latest value. The reset
        // then makes the next lookup rebuild the list from it, since a built list keeps its
        // entries and its missing-directory results.
        wdir.emplace("WDIR", value.c_str());
        zlWdirReset();
    }
    std::string find(const char *path, int kind = ZL_KIND_FILE)
    {
        char out[ZL_PATH_SIZE] = "";
        // A match returns the full system path. Any other code returns "code N: " followed by what
        // out held, so a failed expectation shows both. For "nowhere.txt" that is "code 4:
        // nowhere.txt", because out keeps the input; an over-long name gives "code 7: " with out
        // empty.
        int code = zlWdirFindKind(path, kind, out);
        return code == 0 ? std::string(out) : "code " + std::to_string(code) + ": " + out;
    }

    // Declared before cwd because members are built in declaration order, and cwd needs the tree's
    // root to exist already.
    TempTree tree;
    ScopedCwd cwd{tree.root()};
    std::optional<ScopedEnv> wdir;
};

int collectRoot(void *roots, const char *path)
{
    // The visitor callback appends each element to the vector passed as the argument and returns 1
    // so the visit goes on.
    static_cast<std::vector<std::string> *>(roots)->push_back(path);
    return 1;
}

TEST_F(ZlWdirTest, ListHoldsVersionedThenPlainElementsPerEntry)
{
    // The empty entry between the semicolons adds nothing. Each element comes as its version
    // sub-directory first, then itself, with the current directory "." ahead of the list entries.
    // The argument visit sees only the plain list entries.
    useWdir("A;;B");
    std::vector<std::string> roots;
    EXPECT_EQ(zlWdirVisitRoots(collectRoot, &roots), 1);
    EXPECT_EQ(roots, (std::vector<std::string>{"latest\\", ".", "A\\latest\\", "A", "B\\latest\\", "B"}));

    std::vector<std::string> plain;
    EXPECT_EQ(zlWdirVisitArg(collectRoot, &plain), 1);
    EXPECT_EQ(plain, (std::vector<std::string>{"A", "B"}));

    zlWdirSetVersion("v2");
    roots.clear();
    zlWdirVisitRoots(collectRoot, &roots);
    EXPECT_EQ(roots, (std::vector<std::string>{"v2\\", ".", "A\\v2\\", "A", "B\\v2\\", "B"}));
    // With an empty version the versioned elements drop out, leaving only the plain ones.
    zlWdirSetVersion("");
    roots.clear();
    zlWdirVisitRoots(collectRoot, &roots);
    EXPECT_EQ(roots, (std::vector<std::string>{".", "A", "B"}));
}

TEST_F(ZlWdirTest, VisitorsStopWhenTheFunctionSaysSo)
{
    useWdir("A;B");
    std::vector<std::string> seen;
    // The lambda collects one element and returns 0, which stops the visit at once and becomes its
    // result.
    EXPECT_EQ(zlWdirVisitArg([](void *arg, const char *path) { return collectRoot(arg, path) * 0; }, &seen), 0);
    EXPECT_EQ(seen.size(), 1u);
    static int visits;
    visits = 0;
    // The counter is static because only a captureless lambda converts to the visitor's function
    // pointer. The visit stops on the second call, which returns 0.
    zlWdirVisit([](const char *) { return ++visits < 2 ? 1 : 0; });
    EXPECT_EQ(visits, 2);
    useWdir("");
    // An empty WDIR gives no list entries, so the visit ends without a call and answers 1.
    EXPECT_EQ(zlWdirVisitArg(collectRoot, &seen), 1);
}

TEST_F(ZlWdirTest, LookupOrderPrefersVersionsThenTheCurrentDirectoryThenTheList)
{
    tree.file("A/latest/data.txt");
    tree.file("B/data.txt");
    tree.file("A/vers.txt");
    tree.file("B/latest/vers.txt");
    tree.file("B/only.txt");
    tree.file("B/sub/deep.txt");
    tree.file("here.txt");
    tree.file("A/here.txt");
    tree.file("latest/both.txt");
    tree.file("both.txt");
    useWdir(tree.sys("A") + ";" + tree.sys("B"));

    // A's versioned copy beats B's plain one.
    EXPECT_EQ(find("data.txt"), tree.sys("A/latest/data.txt"));
    // Entries are searched in list order, so A's plain file beats B's versioned one.
    EXPECT_EQ(find("vers.txt"), tree.sys("A/vers.txt"));
    EXPECT_EQ(find("only.txt"), tree.sys("B/only.txt"));
    EXPECT_EQ(find("sub\\deep.txt"), tree.sys("B/sub/deep.txt"));
    // The current directory comes before every list entry.
    EXPECT_EQ(find("here.txt"), tree.sys("here.txt"));
    // As within the list, the current directory's version sub-directory is searched before the
    // directory itself.
    EXPECT_EQ(find("both.txt"), tree.sys("latest/both.txt"));
    EXPECT_EQ(find("sub", ZL_KIND_DIR), tree.sys("B/sub"));
    EXPECT_EQ(find("nowhere.txt"), "code 4: nowhere.txt");
    // Rooted paths and paths with a drive are not searched through the list.
    EXPECT_EQ(find("\\only.txt"), "code 4: \\only.txt");
    EXPECT_EQ(find("c:only.txt"), "code 4: c:only.txt");
    EXPECT_EQ(find(std::string(300, 'x').c_str()), "code 7: ");

    char out[ZL_PATH_SIZE];
    EXPECT_EQ(zlWdirSearch("data.txt", ZL_KIND_FILE, out), 0);
    EXPECT_EQ(out, tree.sys("A/latest/data.txt"));
    EXPECT_EQ(zlWdirFind("only.txt", out), 0);
}

TEST_F(ZlWdirTest, AMissingWorkingDirectoryIsTestedOnce)
{
    tree.file("B/late.txt");
    useWdir(tree.sys("A") + ";" + tree.sys("B"));
    // This miss records A as missing while it does not exist.
    EXPECT_EQ(find("x.txt"), "code 4: x.txt");
    tree.file("A/late.txt");
    EXPECT_EQ(find("late.txt"), tree.sys("B/late.txt")); // A stays known as missing
    zlWdirReset();
    EXPECT_EQ(find("late.txt"), tree.sys("A/late.txt"));
}

TEST_F(ZlWdirTest, OriginAndAnchorComeAfterTheCurrentDirectory)
{
    tree.file("origin/rel/o.dat");
    tree.file("B/rel/o.dat");
    tree.file("project/main.prj");
    tree.file("project/rel/a.dat");
    useWdir(tree.sys("B"));
    ASSERT_EQ(zlWsOriginSpecSet(tree.sys("origin").c_str()), 0);
    // The origin is searched ahead of the list entry B, which holds the same relative path.
    EXPECT_EQ(find("rel\\o.dat"), tree.sys("origin/rel/o.dat"));
    zlWsOriginSpecSet(nullptr);
    EXPECT_EQ(find("rel\\o.dat"), tree.sys("B/rel/o.dat"));

    EXPECT_EQ(find("rel\\a.dat"), "code 4: rel\\a.dat");
    // Given a project file, the anchor becomes that file's directory with a trailing backslash.
    ASSERT_EQ(zlWdirSetAnchor(tree.sys("project/main.prj").c_str()), 1);
    EXPECT_EQ(std::string(zlWdirGetAnchor()), tree.sys("project") + "\\");
    EXPECT_EQ(find("rel\\a.dat"), tree.sys("project/rel/a.dat"));
    char out[ZL_PATH_SIZE];
    // The anchored path is built from the directory, base name and extension pieces.
    EXPECT_EQ(zlWdirFindInAnchor("rel\\", "a", "dat", ZL_KIND_FILE, out), 0);

    // A file that does not exist leaves no anchor, and the anchored lookup then answers 4.
    EXPECT_EQ(zlWdirSetAnchor(tree.sys("project/absent.prj").c_str()), 0);
    EXPECT_EQ(zlWdirGetAnchor(), nullptr);
    EXPECT_EQ(zlWdirFindInAnchor("rel\\", "a", "dat", ZL_KIND_FILE, out), 4);
    ASSERT_EQ(zlWdirSetAnchor("bare.prj"), 1); // a bare name anchors at the current directory
    EXPECT_EQ(std::string(zlWdirGetAnchor()), tree.sys() + "\\");
    zlWdirAnchorFree();
}

TEST_F(ZlWdirTest, FileQueueHandsOutEveryFileOfThePlainDirectoriesOnce)
{
    tree.file("A/a1.txt");
    tree.file("A/a2.dat");
    tree.file("A/latest/hidden.txt");
    tree.file("B/b1.TXT");
    useWdir(tree.sys("A") + ";" + tree.sys("B"));

    std::set<std::string> names;
    // Step -1 starts the queue and step 1 takes the next name; each name is a string the caller
    // frees. Only files directly in the list entries come out, so A/latest/hidden.txt, inside a
    // version sub-directory, does not.
    for (zlString name = zlWdirFileNext(-1, ZL_KIND_FILE); name != nullptr;
         name = zlWdirFileNext(1, ZL_KIND_FILE)) {
        names.insert(name);
        zlStrFree(name);
    }
    EXPECT_EQ(names, (std::set<std::string>{tree.sys("A/a1.txt"), tree.sys("A/a2.dat"), tree.sys("B/b1.TXT")}));
    // Once exhausted, the queue keeps answering NULL.
    EXPECT_EQ(zlWdirFileNext(1, ZL_KIND_FILE), nullptr);

    std::set<std::string> matched;
    // The pattern "*.txt" also takes b1.TXT, so matching ignores case. The static form needs no
    // free.
    for (const char *name = zlWdirFileMatchStatic("*.txt", -1, ZL_KIND_FILE); name != nullptr;
         name = zlWdirFileMatchStatic("*.txt", 1, ZL_KIND_FILE))
        matched.insert(name);
    EXPECT_EQ(matched, (std::set<std::string>{tree.sys("A/a1.txt"), tree.sys("B/b1.TXT")}));

    // With the directory kind, the one directory inside the plain entries, A's version
    // sub-directory, comes out.
    const char *first = zlWdirFileNextStatic(-1, ZL_KIND_DIR);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first), tree.sys("A/latest"));
    // A step of 0 ends the queue and returns NULL, and later steps of 1 do too.
    EXPECT_EQ(zlWdirFileNext(0, ZL_KIND_ANY), nullptr);
    EXPECT_EQ(zlWdirFileNext(1, ZL_KIND_ANY), nullptr);
}

TEST_F(ZlWdirTest, ExistenceAndFind)
{
    tree.file("dir/f.txt");
    // Code 0 means the path exists as the kind asked; 4 means it is absent or of another kind.
    EXPECT_EQ(zlFileExists("dir\\f.txt", ZL_KIND_FILE), 0);
    EXPECT_EQ(zlFileExists("dir\\f.txt", ZL_KIND_DIR), 4);
    EXPECT_EQ(zlFileExists("dir", ZL_KIND_DIR), 0);
    EXPECT_EQ(zlFileExists("dir\\*.txt", ZL_KIND_ANY), 4); // wildcards never exist
    // A trailing separator with the file kind gives 2.
    EXPECT_EQ(zlFileExists("dir\\", ZL_KIND_FILE), 2);
    char out[ZL_PATH_SIZE] = "untouched";
    // The "." segment is resolved away in the system path written to out.
    EXPECT_EQ(zlFileFind("dir\\.\\f.txt", ZL_KIND_FILE, out), 0);
    EXPECT_EQ(out, tree.sys("dir/f.txt"));
    strcpy(out, "untouched");
    EXPECT_EQ(zlFileFind("dir\\g.txt", ZL_KIND_FILE, out), 4);
    // A failed find leaves out unchanged.
    EXPECT_STREQ(out, "untouched");
}

// Paths are read with either separator.
TEST_F(ZlWdirTest, BothSeparatorsAreAccepted)
{
    tree.file("dir/sub/f.txt");
    tree.file("W/data/g.txt");
    tree.file("W/g.txt");
    useWdir(tree.sys("W"));
    // A drive-qualified absolute path written with forward slashes.
    const std::string rootForward = "C:" + tree.root().string();
    struct Case {
        std::string path;
        int kind;
        int exists;        // zlFileExists
        std::string found; // zlWdirFindKind; empty: not found
    };
    // "data/g.txt" does not exist from the current directory, so the existence test answers 4, yet
    // the list lookup finds it under W.
    const Case cases[] = {
        {"dir\\sub\\f.txt", ZL_KIND_FILE, 0, tree.sys("dir/sub/f.txt")},
        {"dir/sub/f.txt", ZL_KIND_FILE, 0, tree.sys("dir/sub/f.txt")},
        {"dir/sub\\f.txt", ZL_KIND_FILE, 0, tree.sys("dir/sub/f.txt")},
        {"dir/sub", ZL_KIND_DIR, 0, tree.sys("dir/sub")},
        {"dir/sub/f.txt", ZL_KIND_DIR, 4, ""},
        {"dir/sub/", ZL_KIND_FILE, 2, ""},
        {"dir/sub/*.txt", ZL_KIND_ANY, 4, ""},
        {rootForward + "/dir/sub/f.txt", ZL_KIND_FILE, 0, tree.sys("dir/sub/f.txt")},
        {"data/g.txt", ZL_KIND_FILE, 4, tree.sys("W/data/g.txt")},
        {"data\\g.txt", ZL_KIND_FILE, 4, tree.sys("W/data/g.txt")},
        {"\\g.txt", ZL_KIND_FILE, 4, ""}, // rooted: not searched through the list
        {"/g.txt", ZL_KIND_FILE, 4, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(zlFileExists(c.path.c_str(), c.kind), c.exists);
        std::string found = find(c.path.c_str(), c.kind);
        // rfind at position 0 tests that the text starts with "code 4", whatever out then held.
        if (c.found.empty())
            EXPECT_EQ(found.rfind("code 4", 0), 0u) << found;
        else
            EXPECT_EQ(found, c.found);
    }
}

TEST_F(ZlWdirTest, BatchModeCachesAnswersUntilSwitchedOff)
{
    // Switching batch mode on answers 1. Existence answers are then cached, so a file created
    // later still reads as missing.
    ASSERT_EQ(zlBatchMode(1), 1);
    EXPECT_EQ(zlFileExists("late.txt", ZL_KIND_FILE), 4);
    tree.file("late.txt");
    EXPECT_EQ(zlFileExists("late.txt", ZL_KIND_FILE), 4); // the cached answer
    // Switching batch mode off drops the cache.
    ASSERT_EQ(zlBatchMode(0), 1);
    EXPECT_EQ(zlFileExists("late.txt", ZL_KIND_FILE), 0);

    ScopedEnv noBatch("QMB_NO_BATCH", "1");
    // With QMB_NO_BATCH set, batch mode does not switch on (the call gives 0), and each existence
    // test looks at the disk again.
    EXPECT_EQ(zlBatchMode(1), 0);
    EXPECT_EQ(zlFileExists("later.txt", ZL_KIND_FILE), 4);
    tree.file("later.txt");
    EXPECT_EQ(zlFileExists("later.txt", ZL_KIND_FILE), 0);
}

TEST_F(ZlWdirTest, RequestedBatchModeStartsAtTheNextExistenceTest)
{
    // The request switches batch mode on at the next existence test, so even that first miss is
    // cached.
    zlBatchRequest();
    EXPECT_EQ(zlFileExists("soon.txt", ZL_KIND_FILE), 4);
    tree.file("soon.txt");
    EXPECT_EQ(zlFileExists("soon.txt", ZL_KIND_FILE), 4);
    ASSERT_EQ(zlBatchMode(0), 1);
    EXPECT_EQ(zlFileExists("soon.txt", ZL_KIND_FILE), 0);
}

} // namespace
