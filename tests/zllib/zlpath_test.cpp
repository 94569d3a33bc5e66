// Path arithmetic: tables of cleaning, joining, composing, splitting,
// canonical, absolute and relative forms, the current directory with its
// drive emulation, and the program search.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "zllib/zlexc.h"
#include "zllib/zlpath.h"
#include "zlfstest.h"
#include "zltest.h"

namespace {

using zltest::ScopedCwd;
using zltest::ScopedEnv;
using zltest::TempTree;

struct TextCase {
    const char *input;
    int code;
    const char *output; // checked when the code is 0
};

std::string repeat(char c, size_t n)
{
    return std::string(n, c);
}

// Doubled separators of either kind collapse to one backslash, and '/' becomes '\'. A leading pair
// stays, so UNC names keep their start, and the URL is left unchanged.
TEST(ZlPathTest, CleanCollapsesSeparatorsAndKeepsALeadingPair)
{
    const TextCase cases[] = {
        {"a\\\\b//c", 0, "a\\b\\c"},
        {"\\\\server\\share", 0, "\\\\server\\share"},
        {"//server/share/", 0, "\\\\server\\share\\"},
        {"a\\/\\b", 0, "a\\b"},
        {"c:/tmp/x", 0, "c:\\tmp\\x"},
        {"http://host//x", 0, "http://host//x"},
        {"", 0, ""},
    };
    for (const TextCase &c : cases) {
        // Pre-filled so that a case can tell the function wrote something, even an empty result.
        char out[ZL_PATH_SIZE] = "untouched";
        EXPECT_EQ(zlPathClean(c.input, out), c.code) << c.input;
        EXPECT_STREQ(out, c.output) << c.input;
    }
    char out[ZL_PATH_SIZE];
    // 254 characters succeed, while 255 characters fail with code 2, as does a null input.
    EXPECT_EQ(zlPathClean(repeat('a', 254).c_str(), out), 0);
    EXPECT_EQ(zlPathClean(repeat('a', 255).c_str(), out), 2);
    EXPECT_EQ(zlPathClean(nullptr, out), 2);
}

// Each component gets a backslash after it. No separator is inserted after a bare drive such as
// "c:" or doubled where one already exists. An empty or null component leaves the path as it was.
TEST(ZlPathTest, AppendDirAlwaysEndsWithASeparator)
{
    struct Case {
        const char *path;
        const char *component;
        const char *result;
    } const cases[] = {
        {"", "x", "x\\"},          {"c:", "x", "c:x\\"},     {"a\\", "b\\", "a\\b\\"},
        {"a", "b", "a\\b\\"},      {"a", "", "a"},            {"a", nullptr, "a"},
    };
    for (const Case &c : cases) {
        char path[ZL_PATH_SIZE];
        strcpy(path, c.path);
        EXPECT_EQ(zlPathAppendDir(path, c.component), 0) << c.path;
        EXPECT_STREQ(path, c.result) << c.path;
    }
    char path[ZL_PATH_SIZE] = "a";
    EXPECT_EQ(zlPathAppendDir(path, repeat('b', 252).c_str()), 0); // 254 before the final '\'
    EXPECT_EQ(strlen(path), 255u);
    strcpy(path, "a");
    // One more character would make 256, so the call fails with code 2 and the path is restored to
    // "a".
    EXPECT_EQ(zlPathAppendDir(path, repeat('b', 253).c_str()), 2);
    EXPECT_STREQ(path, "a");
}

// The relative text is rewritten in place: "." parts drop out and each ".." removes one directory
// of the base. Climbing past the root gives an empty result, while "..\..\" from "\a\b\" stops at
// "\". A network base "\\srv\" keeps the ".." as written.
TEST(ZlPathTest, JoinNormalizeResolvesDotsAndKeepsNetworkBases)
{
    struct Case {
        const char *base;
        const char *relative;
        const char *result;
    } const cases[] = {
        {"\\a\\b\\", "..\\c", "\\a\\c"},
        {"\\a\\", ".\\b\\", "\\a\\b\\"},
        {"\\a\\", "..\\..\\..", ""},
        {"\\", "", "\\"},
        {"\\a\\b\\", "..\\..\\", "\\"},
        {"\\\\srv\\", "..\\a", "\\\\srv\\..\\a"},
        {"\\\\", "x", "\\\\"},
        {"\\\\", "xy", "\\\\xy"},
    };
    for (const Case &c : cases) {
        char relative[ZL_PATH_SIZE];
        strcpy(relative, c.relative);
        EXPECT_EQ(zlPathJoinNormalize(c.base, relative), 0) << c.base << " + " << c.relative;
        EXPECT_STREQ(relative, c.result) << c.base << " + " << c.relative;
    }
    // 1 + 100 + 1 + 200 = 302 characters, so the join fails with code 2.
    char relative[ZL_PATH_SIZE];
    strcpy(relative, repeat('r', 200).c_str());
    EXPECT_EQ(zlPathJoinNormalize(("\\" + repeat('b', 100) + "\\").c_str(), relative), 2);
}

// Every part is trimmed of blanks. The device gets ':', a directory lacking a final backslash gets
// one, and a non-empty extension gets '.'. An empty name drops the extension, and all-null parts
// give "".
TEST(ZlPathTest, MakeComposesTrimmedPartsWithinTheLimit)
{
    struct Case {
        const char *device, *directory, *name, *extension;
        const char *result;
    } const cases[] = {
        {"c", "\\tmp", "a", "txt", "c:\\tmp\\a.txt"},
        {"c", "\\tmp", "", "txt", "c:\\tmp\\"},
        {" c: ", " \\x ", " n ", nullptr, "c:\\x\\n"},
        {nullptr, nullptr, "name", "", "name"},
        {nullptr, "dir\\", "f", "e", "dir\\f.e"},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Case &c : cases) {
        char out[ZL_PATH_SIZE];
        EXPECT_EQ(zlPathMake(out, c.device, c.directory, c.name, c.extension), 0) << c.result;
        EXPECT_STREQ(out, c.result);
    }
    // The directory counts its added '\', the extension its '.': 200+1+51+2 = 254.
    const std::string directory = repeat('d', 200);
    char out[ZL_PATH_SIZE] = "untouched";
    EXPECT_EQ(zlPathMake(out, nullptr, directory.c_str(), repeat('n', 51).c_str(), "e"), 0);
    EXPECT_EQ(strlen(out), 254u);
    strcpy(out, "untouched");
    // With 52 name characters the total is 255, one over, so the call fails with code 2 and the
    // buffer is untouched.
    EXPECT_EQ(zlPathMake(out, nullptr, directory.c_str(), repeat('n', 52).c_str(), "e"), 2);
    EXPECT_STREQ(out, "untouched");
}

// Locally, a name starting with a dot has no extension, nor do "." and "..", and "a.b.c" keeps all
// but its last part as the name. The file part is the name and extension joined as written.
TEST(ZlPathTest, SplitCutsDeviceDirectoryNameAndExtension)
{
    struct Case {
        const char *path;
        const char *device, *directory, *name, *extension, *file;
    } const cases[] = {
        {"c:\\tmp\\a.txt", "c", "\\tmp\\", "a", "txt", "a.txt"},
        {"dir\\.profile", "", "dir\\", ".profile", "", ".profile"},
        {"a.b.c", "", "", "a.b", "c", "a.b.c"},
        {"x\\..", "", "x\\", "..", "", ".."},
        {"x\\.", "", "x\\", ".", "", "."},
        {"d:rel\\", "d", "rel\\", "", "", ""},
        // Either separator; the directory comes back with backslashes.
        {"c:/tmp/a.txt", "c", "\\tmp\\", "a", "txt", "a.txt"},
        {"dir/sub\\f.txt", "", "dir\\sub\\", "f", "txt", "f.txt"},
        {"http://host/dir/f.sym", "", "http://host/dir", "f", "sym", "f.sym"},
        // A URL's file part is cut at its last '.', with none of the local
        // exceptions.
        {"http://host/dir/.profile", "", "http://host/dir", "", "profile", ".profile"},
        {"http://host/dir/..", "", "http://host/dir", ".", "", ".."},
        {"http://host/dir/.", "", "http://host/dir", "", "", "."},
    };
    for (const Case &c : cases) {
        // The device buffer holds one letter and its terminator.
        char device[2], directory[ZL_PATH_SIZE], name[ZL_PATH_SIZE], extension[ZL_PATH_SIZE];
        char file[ZL_PATH_SIZE];
        ASSERT_EQ(zlPathSplit(c.path, device, directory, name, extension), 0) << c.path;
        EXPECT_STREQ(device, c.device) << c.path;
        EXPECT_STREQ(directory, c.directory) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(extension, c.extension) << c.path;
        ASSERT_EQ(zlPathSplitNameExt(c.path, nullptr, nullptr, file), 0) << c.path;
        EXPECT_STREQ(file, c.file) << c.path;
    }
    char name[ZL_PATH_SIZE] = "untouched";
    // Returns 0 without writing the name.
    EXPECT_EQ(zlPathSplit("http:nothing", nullptr, nullptr, name, nullptr), 0);
    EXPECT_STREQ(name, "untouched");
    // A 255-character local path and a 257-character URL both fail with code 2.
    EXPECT_EQ(zlPathSplit(repeat('p', 255).c_str(), nullptr, nullptr, name, nullptr), 2);
    EXPECT_EQ(zlPathSplit(("http://" + repeat('p', 250)).c_str(), nullptr, nullptr, name, nullptr), 2);
}

TEST(ZlPathTest, SplitOrRaiseRaisesMessage1041)
{
    // Made out here: the raise jumps over the body's frame.
    const std::string longPath = repeat('p', 300);
    auto raised = zltest::raisedBy(
        ZL_EXC_POSTCONDITION,
        [](void *path) {
            zlPathSplitOrRaise(static_cast<const std::string *>(path)->c_str(), nullptr, nullptr, nullptr, nullptr);
        },
        const_cast<std::string *>(&longPath));
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->catalogue, "zslib");
    EXPECT_EQ(raised->text, "Can't split path " + longPath + ".");
}

// Members are built in declaration order, so the tree exists before the working directory moves
// into it. Every test on this fixture starts in here, with HOME set.
class ZlPathCwdTest : public ::testing::Test {
protected:
    TempTree tree;
    ScopedCwd cwd{tree.root()};
    ScopedEnv home{"HOME", "/home/ann/"};
    std::string here = tree.sys(); // "C:\tmp\zltreeXXXXXX"
};

// Relative input is resolved against here, and a trailing dot stays. A rooted path takes here's
// drive C:, while a given full path keeps its letter's case. "d:x" uses here's directory under an
// upper-case D. Climbing past the root stops at the bare drive. "~" expands from HOME, "~ann" is
// refused with 2, UNC and URL forms pass through, and "1:x" gives 4. On every failure the output
// stays untouched.
TEST_F(ZlPathCwdTest, CanonicalFormsFollowTheExamples)
{
    const std::string parentOfHere = here.substr(0, here.rfind('\\'));
    const struct {
        std::string input;
        int code;
        std::string output;
    } cases[] = {
        {"a.txt", 0, here + "\\a.txt"},
        {"sub\\..\\b", 0, here + "\\b"},
        {".\\x\\.\\y\\", 0, here + "\\x\\y\\"},
        {"..", 0, parentOfHere},
        {"abc.", 0, here + "\\abc."},
        {"\\tmp\\a", 0, "C:\\tmp\\a"},
        {"/tmp//a/", 0, "C:\\tmp\\a\\"},
        {"c:\\tmp\\a", 0, "c:\\tmp\\a"},
        {"d:x", 0, "D" + here.substr(1) + "\\x"},
        {"\\..", 0, "C:"},
        {"\\a\\..\\..\\", 0, "C:\\"},
        {"~", 0, "C:\\home\\ann\\"},
        {"~\\f.txt", 0, "C:\\home\\ann\\f.txt"},
        {"~ann\\f", 2, ""},
        {"\\\\server\\share\\f", 0, "\\\\server\\share\\f"},
        {"http://host/a/../b", 0, "http://host/a/../b"},
        {repeat('p', 255), 2, ""},
        {"1:x", 4, ""},
    };
    for (const auto &c : cases) {
        char out[ZL_PATH_SIZE] = "untouched";
        EXPECT_EQ(zlPathCanonical(c.input.c_str(), out), c.code) << c.input;
        EXPECT_EQ(out, c.code == 0 ? c.output : std::string("untouched")) << c.input;
    }
    // Without HOME, "~" gives 4, and a null input gives 2.
    ScopedEnv noHome("HOME", nullptr);
    char out[ZL_PATH_SIZE];
    EXPECT_EQ(zlPathCanonical("~\\f", out), 4);
    EXPECT_EQ(zlPathCanonical(nullptr, out), 2);
}

// Works in place. A trailing backslash survives only when the input had one, even through "x\..\".
TEST_F(ZlPathCwdTest, AbsoluteKeepsATrailingSeparatorOnlyWhenGiven)
{
    const struct {
        const char *input;
        std::string output;
    } cases[] = {
        {"x\\", here + "\\x\\"}, {"x", here + "\\x"}, {"\\", "C:\\"}, {"x\\..\\", here + "\\"},
    };
    for (const auto &c : cases) {
        char path[ZL_PATH_SIZE];
        strcpy(path, c.input);
        EXPECT_EQ(zlPathAbsolute(path), 0) << c.input;
        EXPECT_EQ(path, c.output) << c.input;
    }
    char path[ZL_PATH_SIZE] = "~nobody";
    // A refused "~" form gives 2 and leaves the buffer as it was.
    EXPECT_EQ(zlPathAbsolute(path), 2);
    EXPECT_STREQ(path, "~nobody");
}

// here and the backslash after it are cut from the front, and here itself becomes empty. The match
// must end at a separator, so a sibling such as here + "x" stays absolute, as do parents and
// already-relative paths.
TEST_F(ZlPathCwdTest, RelativeRemovesTheCurrentDirectoryButNeverFromAParent)
{
    const std::string parent = here.substr(0, here.rfind('\\'));
    const struct {
        std::string input;
        std::string output;
    } cases[] = {
        {here + "\\sub\\f.txt", "sub\\f.txt"},
        {here, ""},
        {here + "\\", ""},
        {parent, parent},                   // a parent stays absolute
        {"C:\\", "C:\\"},
        {here + "x\\f", here + "x\\f"},     // a sibling sharing the prefix
        {"sub\\f", "sub\\f"},
    };
    for (const auto &c : cases) {
        char out[ZL_PATH_SIZE];
        EXPECT_EQ(zlPathRelativeCopy(c.input.c_str(), out), 0) << c.input;
        EXPECT_EQ(out, c.output) << c.input;
    }
}

// The directory reads back in drive form with a trailing backslash. A missing directory, an empty
// name and null all give 7. A letter counts as a drive and a digit does not.
TEST_F(ZlPathCwdTest, CurrentDirectoryReadsBackOnTheCurrentDrive)
{
    char buffer[ZL_PATH_SIZE];
    ASSERT_EQ(zlGetCwd(buffer), 0);
    EXPECT_EQ(buffer, here + "\\");
    tree.dir("sub");
    EXPECT_EQ(zlChDir("sub\\"), 0);
    ASSERT_EQ(zlGetCwd(buffer), 0);
    EXPECT_EQ(buffer, here + "\\sub\\");
    EXPECT_EQ(zlChDir("missing"), 7);
    EXPECT_EQ(zlChDir(""), 7);
    EXPECT_EQ(zlChDir(nullptr), 7);
    EXPECT_EQ(zlDriveExists('q'), 1);
    EXPECT_EQ(zlDriveExists('1'), 0);
}

// At the file-system root, selecting another drive changes only the letter. Rooted paths then
// resolve on that drive until C: is selected again.
TEST(ZlPathDriveTest, SelectingADriveAtTheRootChangesTheLetterOnly)
{
    ScopedCwd root("/");
    char buffer[ZL_PATH_SIZE];
    ASSERT_EQ(zlGetCwd(buffer), 0);
    EXPECT_STREQ(buffer, "C:\\"); // no second '\'
    ASSERT_EQ(zlChDir("d:"), 0);
    ASSERT_EQ(zlGetCwd(buffer), 0);
    EXPECT_STREQ(buffer, "D:\\");
    EXPECT_EQ(zlPathCanonical("\\etc", buffer), 0);
    EXPECT_STREQ(buffer, "D:\\etc");
    ASSERT_EQ(zlChDir("C:"), 0);
    ASSERT_EQ(zlGetCwd(buffer), 0);
    EXPECT_STREQ(buffer, "C:\\");
}

// zlGetEnv gives "" for a 9000-character value, while zlGetEnvInto copies at most 254 characters
// and still returns 0. An unset variable gives null and 4.
TEST(ZlPathEnvTest, EnvironmentValuesComeBackBounded)
{
    ScopedEnv shortValue("ZL_TEST_VALUE", "abc");
    EXPECT_STREQ(zlGetEnv("ZL_TEST_VALUE"), "abc");
    char buffer[ZL_PATH_SIZE];
    EXPECT_EQ(zlGetEnvInto("ZL_TEST_VALUE", buffer), 0);
    EXPECT_STREQ(buffer, "abc");
    ScopedEnv longValue("ZL_TEST_VALUE", repeat('v', 9000).c_str());
    EXPECT_STREQ(zlGetEnv("ZL_TEST_VALUE"), "");
    EXPECT_EQ(zlGetEnvInto("ZL_TEST_VALUE", buffer), 0);
    EXPECT_EQ(strlen(buffer), 254u);
    ScopedEnv unset("ZL_TEST_VALUE", nullptr);
    EXPECT_EQ(zlGetEnv("ZL_TEST_VALUE"), nullptr);
    EXPECT_EQ(zlGetEnvInto("ZL_TEST_VALUE", buffer), 4);
}

TEST(ZlPathSearchTest, FindsProgramsThroughColonSeparatedPath)
{
    TempTree tree;
    tree.file("bin1/tool.sh");
    tree.file("bin2/tool");
    tree.file("bin3/tool");
    tree.dir("bin1/tool");
    char out[ZL_PATH_SIZE];
    {
        const std::string path = "/nonexistent:" + (tree / "bin1").string() + ":" + (tree / "bin2").string() +
                                  ":" + (tree / "bin3").string();
        ScopedEnv env("PATH", path.c_str());
        // Entries are tried in order: the missing one is passed over, and a directory named "tool"
        // does not count.
        ASSERT_EQ(zlPathSearch("tool", out), 0); // bin1\tool is a directory
        EXPECT_EQ(out, tree.sys("bin2/tool"));
        EXPECT_EQ(zlPathSearch("tool.sh", out), 0);
        EXPECT_EQ(out, tree.sys("bin1/tool.sh"));
        EXPECT_EQ(zlPathSearch("absent", out), 4);
    }
    {
        // A first entry of 301 characters makes the search fail with 1, even though bin2 after it
        // holds the tool.
        const std::string path = "/" + repeat('x', 300) + ":" + (tree / "bin2").string();
        ScopedEnv env("PATH", path.c_str());
        EXPECT_EQ(zlPathSearch("tool", out), 1);
    }
    ScopedEnv unset("PATH", nullptr);
    // With PATH unset the search gives 7.
    EXPECT_EQ(zlPathSearch("tool", out), 7);
}

// Batch mode keeps answers by input text. "f" resolved in here is answered from the cache after
// the directory moves, and the failed "~other" comes back the second time as 4 instead of 2.
// Leaving batch mode returns 1 and gives fresh answers. With QMB_NO_BATCH set, entering batch mode
// returns 0 and nothing is cached.
TEST_F(ZlPathCwdTest, CanonicalCacheAnswersInBatchModeOnly)
{
    tree.dir("one");
    char path[ZL_PATH_SIZE];
    ASSERT_EQ(zlPathCacheBatch(1), 1);
    strcpy(path, "f");
    ASSERT_EQ(zlPathAbsolute(path), 0);
    {
        ScopedCwd moved(tree / "one");
        strcpy(path, "f");
        ASSERT_EQ(zlPathAbsolute(path), 0);
        EXPECT_EQ(path, here + "\\f"); // the cached answer
        strcpy(path, "~other");
        EXPECT_EQ(zlPathAbsolute(path), 2);
        EXPECT_EQ(zlPathAbsolute(path), 4); // a cached failure reads as not found
        ASSERT_EQ(zlPathCacheBatch(0), 1);
        strcpy(path, "f");
        ASSERT_EQ(zlPathAbsolute(path), 0);
        EXPECT_EQ(path, here + "\\one\\f");
    }
    ScopedEnv noBatch("QMB_NO_BATCH", "1");
    EXPECT_EQ(zlPathCacheBatch(1), 0);
    {
        ScopedCwd moved(tree / "one");
        strcpy(path, "f");
        ASSERT_EQ(zlPathAbsolute(path), 0);
        EXPECT_EQ(path, here + "\\one\\f");
    }
}

} // namespace
