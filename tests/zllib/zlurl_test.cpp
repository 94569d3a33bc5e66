// URL-aware file access through the test handler libraries: "zrhttp"
// serves files under ZRTEST_ROOT, "zrftp" lacks URL_Loop2.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "zlfstest.h"
#include "zllib/zldlc.h"
#include "zllib/zlurl.h"
#include "zltest.h"

namespace {

// Members are built in declaration order, so the tree and dir/f.txt ("one\r\ntwo\n", 9 bytes)
// exist before ZRTEST_ROOT is set to the tree's root. The variable is restored before the tree is
// destroyed.
class ZlUrl : public ::testing::Test {
protected:
    ZlUrl() : root_("ZRTEST_ROOT", tree_.root().c_str()) { tree_.file("dir/f.txt", "one\r\ntwo\n"); }

    // The path the http handler received last.
    static std::string lastHandlerPath()
    {
        // Loads the http handler again to reach its test export zrTestLastPath. The text is copied
        // into a std::string before the unload.
        zsDlc *handler = zsDlcLoad("zrhttp.dll");
        auto lastPath = reinterpret_cast<const char *(*)()>(zsDlcSym(handler, "zrTestLastPath"));
        std::string path = lastPath();
        zsDlcUnload(handler);
        return path;
    }

    zltest::TempTree tree_;
    zltest::ScopedEnv root_;
};

TEST_F(ZlUrl, TellsUrlsByTheirCaseSensitivePrefix)
{
    // Only lower-case prefixes count and a leading double quote is skipped. A drive path that
    // contains "http:" further on is no URL, and null or empty gives -1.
    struct Case {
        const char *path;
        int scheme;
    } cases[] = {
        {"http://host/a", 0}, {"ftp:x", 1}, {"\"http://host/a", 0}, {"HTTP://host/a", -1},
        {"C:\\http:", -1},    {"", -1},     {nullptr, -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(zlUrlSchemeOfPath(c.path), c.scheme) << (c.path ? c.path : "null");
        EXPECT_EQ(zlIsUrl(c.path), c.scheme >= 0);
    }
    // A name is looked up by its text. With a null name the numeric key decides, and key 0 or an
    // unknown name gives -1.
    EXPECT_EQ(zlUrlSchemeIndex("ftp:", 0), 1);
    EXPECT_EQ(zlUrlSchemeIndex(nullptr, 0xE4E41644u), 0);
    EXPECT_EQ(zlUrlSchemeIndex(nullptr, 0), -1);
    EXPECT_EQ(zlUrlSchemeIndex("gopher:", 0), -1);
}

TEST_F(ZlUrl, ReadsAUrlThroughItsHandlersStream)
{
    // The handler receives slashes, but the caller's array is left unchanged.
    const char path[] = "http://host\\dir\\f.txt";
    FILE *stream = zlUrlFopen(path, "rb");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(lastHandlerPath(), "http://host/dir/f.txt");
    EXPECT_STREQ(path, "http://host\\dir\\f.txt");
    char line[16];
    // The CR LF pair is kept, so fgets returns five bytes and ftell reports 5. The 'T' pushed back
    // replaces the 't' just read, so fread returns "Two\n".
    EXPECT_STREQ(zlUrlFgets(line, sizeof line, stream), "one\r\n");
    EXPECT_EQ(zlUrlFtell(stream), 5);
    EXPECT_EQ(zlUrlFgetc(stream), 't');
    EXPECT_EQ(zlUrlUngetc('T', stream), 'T');
    EXPECT_EQ(zlUrlFread(line, 1, 4, stream), 4u);
    EXPECT_EQ(std::string(line, 4), "Two\n");
    // Byte 1 is the 'n' of "one".
    EXPECT_EQ(zlUrlFseek(stream, 1, SEEK_SET), 0);
    EXPECT_EQ(zlUrlFgetc(stream), 'n');
    EXPECT_EQ(zlUrlFclose(stream), 0);
    EXPECT_EQ(zlUrlFopen("http://host/dir/none.txt", "rb"), nullptr);
}

TEST_F(ZlUrl, HandsAQuotedUrlOnWithItsQuote)
{
    EXPECT_EQ(zlUrlInfo("\"http://host/dir/f.txt", nullptr, nullptr, nullptr), 0);
    // The leading quote reaches the handler unchanged.
    EXPECT_EQ(lastHandlerPath(), "\"http://host/dir/f.txt");
}

TEST_F(ZlUrl, AsksTheHandlerForStatusAndListings)
{
    // The handler reports f.txt as 9 bytes with kind 3 and dir with kind 2, and an absent path
    // gives 4.
    long size = 0;
    int kind = 0;
    EXPECT_EQ(zlUrlInfo("http://h/dir/f.txt", nullptr, &size, &kind), 0);
    EXPECT_EQ(size, 9);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(zlUrlInfo("http://h/dir", nullptr, nullptr, &kind), 0);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(zlUrlInfo("http://h/absent", nullptr, nullptr, nullptr), 4);
    EXPECT_EQ(zlUrlInfoURL("http://h/dir", 1, 2, 3), 6);
    std::vector<std::string> seen;
    // The backslashes in the pattern become slashes before the callback sees the path.
    EXPECT_EQ(zlUrlLoop2(
                  "http://h\\dir\\f.txt", 3,
                  [](const char *path, void *arg) {
                      static_cast<std::vector<std::string> *>(arg)->push_back(path);
                      return 1;
                  },
                  &seen),
              0);
    EXPECT_EQ(seen, std::vector<std::string>{"http://h/dir/f.txt"});
}

TEST_F(ZlUrl, SendsLocalPathsToTheRuntime)
{
    // A path that is no URL goes to the ordinary runtime, which still opens a path written with
    // backslashes.
    FILE *stream = zlUrlFopen(tree_.sys("dir\\f.txt").c_str(), "r");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(zlUrlFgetc(stream), 'o');
    EXPECT_EQ(zlUrlFclose(stream), 0);
    long size = 0;
    EXPECT_EQ(zlUrlInfo(tree_.sys("dir\\f.txt").c_str(), nullptr, &size, nullptr), 0);
    EXPECT_EQ(size, 9);
    time_t untouched = 77;
    // For a local path zlUrlInfoURL gives 4 and leaves the time_t at the passed address at 77.
    EXPECT_EQ(zlUrlInfoURL(tree_.sys("dir").c_str(), reinterpret_cast<intptr_t>(&untouched), 0, 0), 4);
    EXPECT_EQ(untouched, 77);
    EXPECT_EQ(zlUrlLoop2(tree_.sys("dir\\*.txt").c_str(), 3, nullptr, nullptr), 0);
}

TEST_F(ZlUrl, TreatsAHandlerWithoutAllEntryPointsAsNotFound)
{
    // A handler without every entry point fails to load, so its URLs behave as not found, while
    // the http handler still answers. zlUrlFirstUnloaded then names index 1.
    EXPECT_EQ(zlUrlFopen("ftp://h/dir/f.txt", "r"), nullptr);
    EXPECT_EQ(zlUrlInfo("ftp://h/dir/f.txt", nullptr, nullptr, nullptr), 4);
    EXPECT_EQ(zlUrlLoadHandler(1), 0);
    EXPECT_EQ(zlUrlInfo("http://h/dir/f.txt", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(zlUrlFirstUnloaded(), 1);
}

TEST_F(ZlUrl, TurnsBackslashesIntoSlashes)
{
    char path[] = "ftp:\\\\h\\a";
    // zlPathToSlashes converts in place and returns a pointer to the terminating null. The text
    // here has 9 characters, so the pointer is path + 9.
    char *end = zlPathToSlashes(path);
    EXPECT_STREQ(path, "ftp://h/a");
    EXPECT_EQ(end, path + sizeof path - 1);
}

} // namespace
