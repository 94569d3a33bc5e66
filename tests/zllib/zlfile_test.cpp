// File status and its cache, opendir-style listings, removing, renaming,
// temporary files and legal names.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include <sys/stat.h>
#include <time.h>
#include <utime.h>

#include "zllib/zlfile.h"
#include "zllib/zlpath.h"
#include "zllib/zlwdir.h"
#include "zlfstest.h"
#include "zltest.h"

namespace {

using zltest::ScopedEnv;
using zltest::TempTree;
namespace fs = std::filesystem;

// Reads the whole file. A missing file gives an empty string.
std::string contentOf(const fs::path &path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Removes the write bits for owner, group and others, which leaves the file read-only.
void makeReadOnly(const fs::path &path)
{
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// The mtime reported is the file time minus the zone offset, 1000000 - timezone, and tzset fills
// in timezone first. A directory given with a trailing backslash is accepted, and null outputs are
// skipped. A missing file returns 4 and leaves all outputs untouched. zlFileInfoURL returns 4 for
// this plain path.
TEST(ZlFileInfoTest, ReportsKindSizeAndShiftedTime)
{
    TempTree tree;
    tree.file("dir/a.txt", "12345");
    tzset();
    utimbuf times{1000000, 1000000};
    utime((tree / "dir/a.txt").c_str(), &times);
    time_t mtime = 0;
    long size = 0;
    int kind = 0;
    ASSERT_EQ(zlFileInfo(tree.sys("dir/a.txt").c_str(), &mtime, &size, &kind), 0);
    EXPECT_EQ(mtime, 1000000 - timezone);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(kind, ZL_KIND_FILE);
    ASSERT_EQ(zlFileInfo((tree.sys("dir") + "\\").c_str(), nullptr, nullptr, &kind), 0);
    EXPECT_EQ(kind, ZL_KIND_DIR);
    ASSERT_EQ(zlFileInfo(tree.sys("dir/a.txt").c_str(), nullptr, nullptr, nullptr), 0);

    mtime = 7;
    size = 7;
    kind = 7;
    EXPECT_EQ(zlFileInfo(tree.sys("missing").c_str(), &mtime, &size, &kind), 4);
    EXPECT_EQ(mtime, 7);
    EXPECT_EQ(size, 7);
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(zlFileInfoURL(tree.sys("dir/a.txt").c_str(), 0, 0, 0), 4);
}

// Each batch call returns 1, and sections nest by depth. Answers stay cached until the depth
// returns to 0, so the size reads 1 twice, even after the file grows to 4 bytes. An extra end
// keeps the depth at 0. With QMB_NO_BATCH set, the begin returns 0 and every lookup reads the disk
// again.
TEST(ZlFileInfoTest, StatusCacheHoldsAnswersForNestedBatchSections)
{
    TempTree tree;
    tree.file("a.txt", "1");
    const std::string path = tree.sys("a.txt");
    long size = 0;
    ASSERT_EQ(zlStatCacheBatch(1), 1);
    ASSERT_EQ(zlStatCacheBatch(1), 1); // nested
    ASSERT_EQ(zlFileInfo(path.c_str(), nullptr, &size, nullptr), 0);
    tree.file("a.txt", "1234");
    fs::remove(tree / "missing");
    EXPECT_EQ(zlFileInfo(path.c_str(), nullptr, &size, nullptr), 0);
    EXPECT_EQ(size, 1); // cached
    ASSERT_EQ(zlStatCacheBatch(0), 1);
    EXPECT_EQ(zlFileInfo(path.c_str(), nullptr, &size, nullptr), 0);
    EXPECT_EQ(size, 1); // the outer section still holds it
    ASSERT_EQ(zlStatCacheBatch(0), 1);
    EXPECT_EQ(zlFileInfo(path.c_str(), nullptr, &size, nullptr), 0);
    EXPECT_EQ(size, 4);
    ASSERT_EQ(zlStatCacheBatch(0), 1); // unbalanced: the depth stays at 0

    ScopedEnv noBatch("QMB_NO_BATCH", "1");
    EXPECT_EQ(zlStatCacheBatch(1), 0);
    tree.file("a.txt", "12");
    EXPECT_EQ(zlFileInfo(path.c_str(), nullptr, &size, nullptr), 0);
    EXPECT_EQ(size, 2);
}

// The attributes are derived from the Unix file: a leading dot gives hidden, no write bits gives
// read-only, a directory gives directory, and anything else gives normal. The listing includes "."
// and "..". The pattern is the directory followed by "\*.*".
TEST(ZlDirTest, ListsEveryEntryWithMadeUpAttributes)
{
    TempTree tree;
    tree.file("plain.txt");
    tree.file(".hidden");
    tree.file("locked.txt");
    makeReadOnly(tree / "locked.txt");
    tree.dir("sub");
    zlDir *dir = zlOpenDir(tree.sys().c_str());
    ASSERT_NE(dir, nullptr);
    EXPECT_EQ(dir->pattern, tree.sys() + "\\*.*");
    std::map<std::string, unsigned> seen;
    while (zlReadDir(dir) != nullptr)
        seen[zlDirEntryName(dir)] = zlDirEntryAttributes(dir);
    EXPECT_EQ(zlCloseDir(dir), 0);
    const std::map<std::string, unsigned> expected = {
        {".", ZL_ATTR_DIRECTORY},       {"..", ZL_ATTR_DIRECTORY},
        {"plain.txt", ZL_ATTR_NORMAL},  {".hidden", ZL_ATTR_HIDDEN},
        {"locked.txt", ZL_ATTR_READONLY}, {"sub", ZL_ATTR_DIRECTORY},
    };
    EXPECT_EQ(seen, expected);
}

// When the directory already ends in a separator, or is a bare drive such as "C:", "*.*" is
// appended with nothing in between. A missing directory opens as null.
TEST(ZlDirTest, PatternFollowsTheDirectorysEnding)
{
    TempTree tree;
    for (const std::string &directory : {tree.sys() + "\\", tree.sys() + "/"}) {
        zlDir *dir = zlOpenDir(directory.c_str());
        ASSERT_NE(dir, nullptr) << directory;
        EXPECT_EQ(dir->pattern, directory + "*.*");
        zlCloseDir(dir);
    }
    zlDir *root = zlOpenDir("C:");
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->pattern, "C:*.*");
    zlCloseDir(root);
    EXPECT_EQ(zlOpenDir(tree.sys("missing").c_str()), nullptr);
}

// A closed handle is refused: a read gives null and a second close gives -1, both setting EBADF. A
// zero-filled zlDir that was never opened yields a null name and attributes of 0. A null handle
// reads as null.
TEST(ZlDirTest, ClosedOrUnknownHandlesFailWithEbadf)
{
    TempTree tree;
    zlDir *dir = zlOpenDir(tree.sys().c_str());
    ASSERT_NE(dir, nullptr);
    ASSERT_EQ(zlCloseDir(dir), 0);
    errno = 0;
    EXPECT_EQ(zlReadDir(dir), nullptr);
    EXPECT_EQ(errno, EBADF);
    errno = 0;
    EXPECT_EQ(zlCloseDir(dir), -1);
    EXPECT_EQ(errno, EBADF);
    zlDir stranger{};
    EXPECT_EQ(zlDirEntryName(&stranger), nullptr);
    EXPECT_EQ(zlDirEntryAttributes(&stranger), 0u);
    EXPECT_EQ(zlReadDir(nullptr), nullptr);
}

// Returns 0 on success. It returns 4 for a missing file and for a directory that is not empty, 7
// for a read-only file, and 2 for a 255-character name. A directory given with a trailing
// backslash is removed.
TEST(ZlFileOpsTest, RemoveTakesFilesAndEmptyDirectories)
{
    TempTree tree;
    tree.file("a.txt");
    tree.file("locked.txt");
    makeReadOnly(tree / "locked.txt");
    tree.dir("empty");
    tree.file("full/x");
    EXPECT_EQ(zlFileRemove(tree.sys("a.txt").c_str(), ZL_KIND_FILE), 0);
    EXPECT_FALSE(fs::exists(tree / "a.txt"));
    EXPECT_EQ(zlFileRemove(tree.sys("a.txt").c_str(), ZL_KIND_FILE), 4);
    EXPECT_EQ(zlFileRemove(tree.sys("locked.txt").c_str(), ZL_KIND_FILE), 7);
    EXPECT_TRUE(fs::exists(tree / "locked.txt"));
    EXPECT_EQ(zlFileRemove((tree.sys("empty") + "\\").c_str(), ZL_KIND_DIR), 0);
    EXPECT_FALSE(fs::exists(tree / "empty"));
    EXPECT_EQ(zlFileRemove(tree.sys("full").c_str(), ZL_KIND_DIR), 4); // not empty
    EXPECT_EQ(zlFileRemove(std::string(255, 'x').c_str(), ZL_KIND_FILE), 2);
}

// The target is replaced in one step. Each failure keeps both files as they were: 4 when the
// source is missing, 2 when the destination is a directory that holds an entry, and 7 when the
// destination is read-only.
TEST(ZlFileOpsTest, RenameReplacesAtomicallyAndLosesNothingOnFailure)
{
    TempTree tree;
    tree.file("old.txt", "new content");
    tree.file("target.txt", "old content");
    ASSERT_EQ(zlRename(tree.sys("old.txt").c_str(), tree.sys("target.txt").c_str()), 0);
    EXPECT_EQ(contentOf(tree / "target.txt"), "new content");
    EXPECT_FALSE(fs::exists(tree / "old.txt"));

    // A rename that fails leaves the destination as it was.
    EXPECT_EQ(zlRename(tree.sys("absent.txt").c_str(), tree.sys("target.txt").c_str()), 4);
    EXPECT_EQ(contentOf(tree / "target.txt"), "new content");
    tree.dir("adir/inner");
    EXPECT_EQ(zlRename(tree.sys("target.txt").c_str(), tree.sys("adir").c_str()), 2);
    EXPECT_EQ(contentOf(tree / "target.txt"), "new content");

    tree.file("locked.txt", "kept");
    makeReadOnly(tree / "locked.txt");
    EXPECT_EQ(zlRename(tree.sys("target.txt").c_str(), tree.sys("locked.txt").c_str()), 7);
    EXPECT_EQ(contentOf(tree / "locked.txt"), "kept");
}

// Each call rewrites the buffer to the directory followed by "\zl" and six more characters, hence
// size + 9, and creates that file empty. Twenty calls give twenty distinct names and twenty files,
// each of size 0. A missing directory returns 4.
TEST(ZlFileOpsTest, TempNameCreatesADistinctEmptyFileEachTime)
{
    TempTree tree;
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        char directory[ZL_PATH_SIZE];
        strcpy(directory, tree.sys().c_str());
        ASSERT_EQ(zlTempName(directory), 0);
        const std::string made = directory;
        EXPECT_EQ(made.rfind(tree.sys() + "\\zl", 0), 0u) << made;
        EXPECT_EQ(made.size(), tree.sys().size() + 9);
        names.insert(made);
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(std::distance(fs::directory_iterator(tree.root()), fs::directory_iterator()), 20);
    for (const auto &entry : fs::directory_iterator(tree.root()))
        EXPECT_EQ(fs::file_size(entry), 0u);

    char missing[ZL_PATH_SIZE];
    strcpy(missing, tree.sys("absent").c_str());
    EXPECT_EQ(zlTempName(missing), 4);
    // An existing directory of 250 characters leaves no room for "\zlXXXXXX".
    const std::string deep = std::string(100, 'a') + "/" + std::string(100, 'b') + "/" +
                             std::string(250 - tree.sys().size() - 203, 'c');
    tree.dir(deep);
    char tooLong[ZL_PATH_SIZE];
    strcpy(tooLong, tree.sys(deep).c_str());
    ASSERT_EQ(strlen(tooLong), 250u);
    EXPECT_EQ(zlTempName(tooLong), 2);
}

TEST(ZlLegalNameTest, LegalCharactersAndTheirRepair)
{
    // Letters, digits and the listed punctuation are legal. Repair replaces each illegal byte with
    // '$', so the two-byte UTF-8 letter becomes "$$". The same rule is applied to base names and
    // extensions.
    const struct {
        const char *text;
        int legal;
        const char *repaired;
    } cases[] = {
        {"readme", 1, "readme"},
        {"A-z_0#$~!%^&()'+@`", 1, "A-z_0#$~!%^&()'+@`"},
        {"two words", 0, "two$words"},
        {"semi;colon", 0, "semi$colon"},
        {"dot.ted", 0, "dot$ted"},
        {"\xc3\xa9t\xc3\xa9", 0, "$$t$$"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(zlIsLegalBaseName(c.text), c.legal) << c.text;
        EXPECT_EQ(zlIsLegalExtension(c.text), c.legal) << c.text;
        char buffer[ZL_PATH_SIZE];
        strcpy(buffer, c.text);
        EXPECT_EQ(zlMakeLegalBaseName(buffer), 0);
        EXPECT_STREQ(buffer, c.repaired);
    }
    // An empty name, a null name or a 256-character name is illegal. Repairing an empty extension
    // returns 2, and repairing a 300-character name cuts it to 255 characters.
    EXPECT_EQ(zlIsLegalBaseName(""), 0);
    EXPECT_EQ(zlIsLegalBaseName(nullptr), 0);
    EXPECT_EQ(zlIsLegalBaseName(std::string(256, 'a').c_str()), 0);
    char empty[2] = "";
    EXPECT_EQ(zlMakeLegalExtension(empty), 2);
    std::string longName(300, ' ');
    EXPECT_EQ(zlMakeLegalBaseName(longName.data()), 0);
    EXPECT_EQ(strlen(longName.c_str()), 255u);
}

// Only the last path component is judged, and it needs both a legal name and an extension. Repair
// fixes the name and the extension separately, and returns 2 when there is no extension.
TEST(ZlLegalNameTest, FileNamesNeedALegalNameAndExtension)
{
    EXPECT_EQ(zlIsLegalFileName("c:\\dir with blanks\\readme.txt"), 1); // the directory is not judged
    EXPECT_EQ(zlIsLegalFileName("c:\\dir\\readme"), 0);
    EXPECT_EQ(zlIsLegalFileName("c:\\dir\\my file.t;t"), 0);
    char path[ZL_PATH_SIZE] = "c:\\dir\\my file.t;t";
    EXPECT_EQ(zlMakeLegalFileName(path), 0);
    EXPECT_STREQ(path, "c:\\dir\\my$file.t$t");
    char noExtension[ZL_PATH_SIZE] = "c:\\dir\\readme";
    EXPECT_EQ(zlMakeLegalFileName(noExtension), 2);
}

} // namespace
