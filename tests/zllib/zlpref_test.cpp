// Preference databases and preference files: line forms, precedence of
// program, command line, own-database and global lines, reading once,
// loading one database and rewriting a file in place.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <win32/filerewrite.h>
#include <unistd.h>

#include "zllib/zlcmd.h"
#include "zllib/zlpref.h"
#include "zllib/zlstring.h"
#include "zllib/zlwdir.h"
#include "InjectedFaults.h"
#include "zlfailingreads.h"
#include "zlfstest.h"
#include "zltest.h"

namespace {

std::string readAll(const std::filesystem::path &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts folder entries; 1 shows that a write left nothing beside its file.
size_t entriesIn(const std::filesystem::path &folder)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Names match without regard to case, so "width" finds the entry added as "Width".
int intValue(zlPrefDB *database, const char *name)
{
    return ZL_VALUE_INT(zlPrefValue(database, name));
}

// Each test starts from reset global state with two databases. UI's "title" has a "~~"
// description, which the shown visit leaves out. sim shares the names width and trace, and trace
// is yes/no in UI but on/off in sim, so one global line reaches both types.
class ZlPref : public ::testing::Test {
protected:
    void SetUp() override
    {
        zlPrefFilesReset();
        zlPrefDefaultDBReset();
        zlWdirReset();
        ui = zlPrefDBOpen("UI");
        sim = zlPrefDBOpen("sim");
        zlPrefAddEntry(ui, "Width", &zlIntVT, "Window width", ZL_INT_VALUE(1));
        zlPrefAddEntry(ui, "height", &zlIntVT, nullptr, ZL_INT_VALUE(2));
        zlPrefAddEntry(ui, "depth", &zlIntVT, nullptr, ZL_INT_VALUE(3));
        zlPrefAddEntry(ui, "trace", &zlYesNoVT, nullptr, ZL_INT_VALUE(0));
        zlPrefAddEntry(ui, "title", &zlStringVT, "~~hidden", (zlValue) "none");
        zlPrefAddEntry(sim, "width", &zlIntVT, nullptr, ZL_INT_VALUE(4));
        zlPrefAddEntry(sim, "steps", &zlIntVT, "Number of steps", ZL_INT_VALUE(10));
        zlPrefAddEntry(sim, "trace", &zlOnOffVT, nullptr, ZL_INT_VALUE(0));
    }
    // Closes both databases and resets the global state, so files and values never carry into the
    // next test.
    void TearDown() override
    {
        zlPrefDBClose(ui);
        zlPrefDBClose(sim);
        zlPrefFilesReset();
        zlPrefDefaultDBReset();
        zlWdirReset();
    }
    std::string file(const std::string &name, const std::string &content)
    {
        tree.file(name, content);
        return tree.sys(name);
    }

    zltest::TempTree tree;
    zlPrefDB *ui = nullptr;
    zlPrefDB *sim = nullptr;
};

// "|5.0" lines are read, "|6.0" lines are skipped, and "| Width 99" is a comment. A bar after a
// value starts a comment, and blanks around the parts are ignored. The source line is recorded,
// and a line naming its database sets both flags.
TEST_F(ZlPref, LineFormsMarkersCommentsAndOtherVersions)
{
    ASSERT_EQ(zlPrefReadFile(file("a.ini", "|5.0 ui.Width 12 | comment\n"
                                           "| Width 99\n"
                                           "|6.0 ui.height 13\n"
                                           "  ui.depth   5  \n"
                                           "\n").c_str()),
              1);
    zlPrefApplyFiles();
    EXPECT_EQ(intValue(ui, "width"), 12);
    EXPECT_EQ(intValue(ui, "height"), 2);
    EXPECT_EQ(intValue(ui, "depth"), 5);
    EXPECT_EQ(zlPrefSourceLine(ui, "width"), 1);
    EXPECT_EQ(zlPrefSourceLine(ui, "depth"), 4);
    EXPECT_EQ(zlPrefFlags(ui, "width") & (ZL_PREF_SET | ZL_PREF_FROM_OWN_LINE),
              unsigned(ZL_PREF_SET | ZL_PREF_FROM_OWN_LINE));
}

// second is read before first, yet a line naming the database beats a global line whichever file
// holds it. The program's value and the command line's both outrank files, and zlPrefInit removes
// the pair it used from argc and argv. One global "trace on" sets both databases' trace.
TEST_F(ZlPref, PrecedenceOfProgramCommandLineOwnAndGlobalLines)
{
    std::string first = file("first.ini", "width 12\nui.height 7\ndepth 9\ntrace on\n");
    std::string second = file("second.ini", "ui.width 7\nheight 3\n");
    ASSERT_EQ(zlPrefReadFile(second.c_str()), 1);
    zlPrefSet(ui, "depth", ZL_INT_VALUE(5));
    char arg0[] = "prog", arg1[] = "-sim.width", arg2[] = "30", arg3[] = "rest";
    char *argv[] = {arg0, arg1, arg2, arg3, nullptr};
    int argc = 4;
    EXPECT_EQ(zlPrefInit(first.c_str(), &argc, argv), 1);
    EXPECT_EQ(argc, 2);
    EXPECT_STREQ(argv[1], "rest");
    EXPECT_EQ(intValue(ui, "width"), 7);   // own line beats the global one
    EXPECT_EQ(intValue(ui, "height"), 7);  // in whichever file it stands
    EXPECT_EQ(intValue(ui, "depth"), 5);   // the program's value stays
    EXPECT_EQ(intValue(sim, "width"), 30); // so does the command line's
    EXPECT_EQ(intValue(ui, "trace"), 1);   // "on" is a yes
    EXPECT_EQ(intValue(sim, "trace"), 1);
    EXPECT_NE(zlPrefFlags(sim, "trace") & ZL_PREF_FROM_GLOBAL, 0u);
    EXPECT_NE(zlPrefFlags(sim, "width") & ZL_PREF_BY_COMMAND_LINE, 0u);
}

// A bare name is searched through WDIR with ".ini" added, and a name found nowhere gives 0. The
// recorded source is the file name alone.
TEST_F(ZlPref, BareNamesAreFoundThroughTheWorkingDirectories)
{
    file("found.ini", "ui.width 21\n");
    zltest::ScopedEnv wdir("WDIR", tree.sys().c_str());
    zlWdirReset();
    EXPECT_EQ(zlPrefReadFile("found"), 1);
    EXPECT_EQ(zlPrefReadFile("missing"), 0);
    zlPrefApplyFiles();
    EXPECT_EQ(intValue(ui, "width"), 21);
    EXPECT_STREQ(zlPrefSourceFile(ui, "width"), "found.ini");
}

// A second read of the same path returns 1 but ignores the new content.
TEST_F(ZlPref, AFileIsReadOnce)
{
    std::string name = file("once.ini", "ui.width 5\n");
    ASSERT_EQ(zlPrefReadFile(name.c_str()), 1);
    file("once.ini", "ui.width 6\n");
    EXPECT_EQ(zlPrefReadFile(name.c_str()), 1);
    zlPrefApplyFiles();
    EXPECT_EQ(intValue(ui, "width"), 5);
}

// A quoted value keeps its bar. Text after the closing quote, or a quote never closed, makes the
// line be skipped, leaving the defaults. stderr is captured so that messages about those lines
// stay out of the log.
TEST_F(ZlPref, QuotedValuesKeepBarsAndMalformedOnesAreSkipped)
{
    testing::internal::CaptureStderr();
    ASSERT_EQ(zlPrefReadFile(file("q.ini", "ui.title \"a | b\" | comment\n"
                                           "ui.width \"3\" x\n"
                                           "ui.height \"4\n").c_str()),
              1);
    zlPrefApplyFiles();
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(static_cast<char *>(zlPrefValue(ui, "title")), "a | b");
    EXPECT_EQ(intValue(ui, "width"), 1);
    EXPECT_EQ(intValue(ui, "height"), 2);
}

struct LoadJob {
    zlPrefDB *database;
    std::string file;
};

// Returns 0 when loading raises nothing; otherwise returns the raised error number.
int loadError(zlPrefDB *database, const std::string &name)
{
    LoadJob job{database, name};
    zltest::ChainRef caught;
    if (zlExcProtect(ZL_EXC_ALL,
                     [](void *arg) {
                         auto *j = static_cast<LoadJob *>(arg);
                         zlPrefLoadDB(j->database, j->file.c_str(), nullptr, nullptr);
                     },
                     &job, &caught.chain))
        return 0;
    return zlErrNumber(caught.chain);
}

// Loading raises on lines that reading skips: 1503 for an unclosed quote, 1504 for text after the
// quote, 1404 for a value the yes/no type rejects.
TEST_F(ZlPref, LoadingRaisesTheErrorsOfMalformedValues)
{
    EXPECT_EQ(loadError(ui, file("e1.ini", "ui.title \"open\n")), 1503);
    EXPECT_EQ(loadError(ui, file("e2.ini", "ui.title \"a\" b\n")), 1504);
    EXPECT_EQ(loadError(ui, file("e3.ini", "ui.trace 2\n")), 1404);
}

// Lines for ui, named or global, are applied. Every other line, including a whole-line comment,
// reaches the callback with its newline, but a trailing comment on an applied line does not. sim
// keeps its 4.
TEST_F(ZlPref, LoadingOneDatabasePassesOtherLinesOn)
{
    std::string name = file("load.ini", "ui.width 8 | c\nsim.width 9\nheight 6\n| note\n");
    std::string others;
    zlPrefLoadDB(ui, name.c_str(),
                 [](void *arg, const char *line) {
                     *static_cast<std::string *>(arg) += line;
                     return 1;
                 },
                 &others);
    EXPECT_EQ(intValue(ui, "width"), 8);
    EXPECT_EQ(intValue(ui, "height"), 6);
    EXPECT_EQ(intValue(sim, "width"), 4);
    EXPECT_EQ(others, "sim.width 9\n| note\n");
}

// Yes/no takes "YES" and on/off takes "1". A rejected value passes reading but raises 1404 when
// the files are applied.
TEST_F(ZlPref, BooleanFileValuesUseTheTypesWords)
{
    ASSERT_EQ(zlPrefReadFile(file("b.ini", "ui.trace YES\nsim.trace 1\n").c_str()), 1);
    zlPrefApplyFiles();
    EXPECT_EQ(intValue(ui, "trace"), 1);
    EXPECT_EQ(intValue(sim, "trace"), 1);
    zlPrefFilesReset();
    ASSERT_EQ(zlPrefReadFile(file("c.ini", "ui.trace 2\n").c_str()), 1);
    zltest::ChainRef caught;
    EXPECT_FALSE(zlExcProtect(ZL_EXC_POSTCONDITION, [](void *) { zlPrefApplyFiles(); }, nullptr,
                              &caught.chain));
    EXPECT_EQ(zlErrNumber(caught.chain), 1404);
}

// A known line is rewritten in place as "UI." plus the file's spelling of the name, with leading
// blanks dropped and its comment kept. A global line stays global, and other databases' and
// unknown lines stay unchanged. Set values without a line are appended: trace with a "|5.0"
// marker, and title quoted because it holds a bar. depth was never set and is not written.
TEST_F(ZlPref, WritingRewritesKnownLinesInPlaceAndAppendsTheRest)
{
    std::string name = file("w.ini", "| settings of the tool\n"
                                     "  ui.width 12     | the width\n"
                                     "other.size 4\n"
                                     "ui.unknown 1\n"
                                     "height 5\n");
    zlPrefSet(ui, "width", ZL_INT_VALUE(640));
    zlPrefSet(ui, "height", ZL_INT_VALUE(480));
    zlPrefSet(ui, "title", (zlValue) "a | b");
    zlPrefSet(ui, "trace", ZL_INT_VALUE(1));
    zlPrefSetPlain(ui, "trace", 0);
    ASSERT_EQ(zlPrefWrite(ui, name.c_str(), 1), 0);
    EXPECT_EQ(readAll(tree / "w.ini"), "| settings of the tool\n"
                                        "UI.width 640    | the width\n"
                                        "other.size 4\n"
                                        "ui.unknown 1\n"
                                        "height 480\n"
                                        "|5.0 UI.trace Yes\n"
                                        "UI.title \"a | b\"\n");
    EXPECT_EQ(entriesIn(tree.root()), 1u);

    // What was written reads back.
    zlPrefReset(ui, "width");
    zlPrefReset(ui, "title");
    zlPrefLoadDB(ui, name.c_str(), nullptr, nullptr);
    EXPECT_EQ(intValue(ui, "width"), 640);
    EXPECT_STREQ(static_cast<char *>(zlPrefValue(ui, "title")), "a | b");
}

// Each way the write can fail part-way: reported, and the old file kept.
TEST_F(ZlPref, AFailedWriteLeavesTheOldFile)
{
    const std::string old = "ui.width 12\n";
    std::string name = file("keep.ini", old);
    zlPrefSet(ui, "width", ZL_INT_VALUE(99));
    // This title makes the new file far larger than the 4096-byte limit used in one case.
    zlPrefSet(ui, "title", (zlValue)std::string(64 * 1024, 'x').c_str());
    auto save = [&] { return zlPrefWrite(ui, name.c_str(), 0) == 0; };
    const std::vector<std::pair<const char *, std::function<bool()>>> faults = {
        {"fsync", [&] { kvtest::InjectedFault fault("fsync", EIO); return save(); }},
        {"rename", [&] { kvtest::InjectedFault fault("rename", EIO); return save(); }},
        {"fclose", [&] { kvtest::InjectedFault fault("fclose", ENOSPC); return save(); }},
        {"file size", [&] { kvtest::FileSizeLimit limit(4096); return save(); }},
        {"read-only folder", [&] {
             // Owner read and execute alone forbid creating files in the folder. The save runs
             // unprivileged because a privileged process would not be held back. Full access
             // returns before the checks read the folder.
             std::filesystem::permissions(tree.root(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
             const bool saved = kvtest::RunUnprivileged([&] { return save() ? 1 : 0; }) != 0;
             std::filesystem::permissions(tree.root(), std::filesystem::perms::owner_all);
             return saved;
         }},
    };
    // After each fault the save must report failure, the old text must remain, and no stray file
    // may be left.
    for (const auto &[fault, run] : faults) {
        EXPECT_FALSE(run()) << fault;
        EXPECT_EQ(readAll(tree / "keep.ini"), old) << fault;
        EXPECT_EQ(entriesIn(tree.root()), 1u) << fault;
    }
}

// Two processes saving one file at once: every save reported done is
// whole, and nothing is left beside the file.
TEST_F(ZlPref, TwoProcessesSavingAtOnceEachWriteWholeFiles)
{
    std::string name = file("shared.ini", "| shared\nui.width 1\n");
    // Each child works on its own copy of the databases after fork and exits 0 only if all 200
    // saves succeed.
    auto saver = [&](int width) {
        pid_t child = fork();
        if (child == 0) {
            zlPrefSet(ui, "width", ZL_INT_VALUE(width));
            int failed = 0;
            for (int round = 0; round < 200; ++round)
                failed += zlPrefWrite(ui, name.c_str(), 0) != 0;
            // _exit skips atexit handlers and the stdio flushing inherited from the test process.
            _exit(failed == 0 ? 0 : 1);
        }
        return child;
    };
    // Both children start before either is waited for, so their saves overlap.
    for (pid_t child : {saver(111), saver(222)}) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string content = readAll(tree / "shared.ini");
    EXPECT_TRUE(content == "| shared\nUI.width 111\n" || content == "| shared\nUI.width 222\n") << content;
    EXPECT_EQ(entriesIn(tree.root()), 1u);
}

// A save waits while another writer holds the file's lock, then reads what
// that writer left: neither loses the other's lines.
TEST_F(ZlPref, ASaveWaitsForTheFilesLockAndKeepsTheHoldersChange)
{
    std::string name = file("shared.ini", "| shared\n");
    pid_t child = -1;
    // Runs while UpdateFileLocked holds the lock. The child's save begins inside, and after the
    // pause the holder rewrites the file with one more line.
    auto holder = [&] {
        const std::string old = readAll(tree / "shared.ini");
        child = fork();
        if (child == 0) {
            zlPrefSet(sim, "steps", ZL_INT_VALUE(77));
            _exit(zlPrefWrite(sim, name.c_str(), 1) == 0 ? 0 : 1);
        }
        usleep(300000); // time enough for the save, were it not to wait
        const std::string changed = old + "| the holder's line\n";
        return win32::RewriteFile(name, [&](FILE *out) { return fputs(changed.c_str(), out) >= 0; });
    };
    // The child is reaped only after the lock is released. Its save must then find the holder's
    // line.
    ASSERT_TRUE(win32::UpdateFileLocked(name, holder));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string content = readAll(tree / "shared.ini");
    EXPECT_NE(content.find("| the holder's line\n"), std::string::npos) << content;
    EXPECT_NE(content.find("steps 77\n"), std::string::npos) << content;
    EXPECT_EQ(entriesIn(tree.root()), 1u);
}

TEST_F(ZlPref, AReadErrorInTheOldFileFailsTheWriteAndLeavesTheFile)
{
    const std::string old = "| kept comment\nui.width 12\nui.height 5\n";
    std::string name = file("broken.ini", old);
    zlPrefSet(ui, "width", ZL_INT_VALUE(99));
    {
        zltest::FailingReads failing(tree / "broken.ini", 15); // the comment, then EIO
        // A read failing part-way through the old file must fail the write, not produce a file
        // from a partial read.
        EXPECT_NE(zlPrefWrite(ui, name.c_str(), 0), 0);
    }
    EXPECT_EQ(readAll(tree / "broken.ini"), old);
    EXPECT_EQ(entriesIn(tree.root()), 1u);
}

// scale and size have no value, so their lines stay as written; only width is rewritten.
TEST_F(ZlPref, PreferencesWithoutAValueKeepTheirLines)
{
    zlPrefAddEntry(ui, "scale", &zlFloatVT, nullptr, nullptr);
    zlPrefAddEntry(ui, "size", &zlInt64VT, nullptr, nullptr);
    std::string name = file("novalue.ini", "ui.scale 1.5\nui.size 7\nui.width 1\n");
    zlPrefSet(ui, "width", ZL_INT_VALUE(2));
    EXPECT_EQ(zlPrefWrite(ui, name.c_str(), 0), 0);
    EXPECT_EQ(readAll(tree / "novalue.ini"), "ui.scale 1.5\nui.size 7\nUI.width 2\n");
    EXPECT_EQ(entriesIn(tree.root()), 1u);
}

TEST_F(ZlPref, TheWriterRewritesOnlyLinesTheReaderTakes)
{
    // A form feed is no blank to the reader: this line sets "\fui", not ui's width.
    const std::string old = "\fui.width 12\n";
    std::string name = file("blanks.ini", old);
    zlPrefLoadDB(ui, name.c_str(), nullptr, nullptr);
    // The form feed makes this line name another entry, so width stays unset.
    EXPECT_FALSE(zlPrefIsSet(ui, "width"));
    zlPrefSet(ui, "width", ZL_INT_VALUE(640));
    ASSERT_EQ(zlPrefWrite(ui, name.c_str(), 1), 0);
    // The untaken line is kept, and an appended line uses the name as added ("Width").
    EXPECT_EQ(readAll(tree / "blanks.ini"), old + "UI.Width 640\n");
}

// Sorted record lists still live after a value of a line naming its
// database failed to convert.
int listsLeftByAFailedOwnLine(const std::string &file)
{
    // "many" is no integer, so the line naming the "leak" database fails to convert.
    zlPrefDB *database = zlPrefDBOpen("leak");
    zlPrefAddEntry(database, "count", &zlIntVT, nullptr, ZL_INT_VALUE(1));
    int argc = 0;
    zlPrefInit(file.c_str(), &argc, nullptr);
    return zltest::liveBlocks("zlSymArray");
}

TEST_F(ZlPref, AFailedOwnLineFreesTheRecordList)
{
    // Runs in a fresh child with ZL_MEMDBG set. The child's exit code is the live-block count,
    // which must be 0.
    zltest::useFreshProcesses();
    zltest::ScopedEnv debug("ZL_MEMDBG", "1");
    std::string name = file("bad.ini", "leak.count many\n");
    EXPECT_EXIT(std::exit(listsLeftByAFailedOwnLine(name)), testing::ExitedWithCode(0), "");
}

// A missing name raises 1500, and "WIDTH" raises 1502 since names ignore case. Replace returns 1
// and installs 77 as the default, so a reset falls back to 77. Reopening "ui" adds a reference,
// closed here so that TearDown's close balances.
TEST_F(ZlPref, FindAddAndResetRaiseAndRestore)
{
    zltest::ChainRef missing;
    EXPECT_FALSE(zlExcProtect(ZL_EXC_ALL, [](void *db) { zlPrefFind(static_cast<zlPrefDB *>(db), "nope"); },
                              ui, &missing.chain));
    EXPECT_EQ(zlErrNumber(missing.chain), 1500);
    zltest::ChainRef twice;
    EXPECT_FALSE(zlExcProtect(ZL_EXC_ALL,
                              [](void *db) {
                                  zlPrefAddEntry(static_cast<zlPrefDB *>(db), "WIDTH", &zlIntVT, nullptr,
                                                 ZL_INT_VALUE(0));
                              },
                              ui, &twice.chain));
    EXPECT_EQ(zlErrNumber(twice.chain), 1502);
    EXPECT_EQ(zlPrefReplace(ui, "width", &zlIntVT, "new", ZL_INT_VALUE(77)), 1);
    EXPECT_EQ(intValue(ui, "width"), 77);
    zlPrefSet(ui, "width", ZL_INT_VALUE(5));
    EXPECT_TRUE(zlPrefIsSet(ui, "width"));
    zlPrefReset(ui, "width");
    EXPECT_FALSE(zlPrefIsSet(ui, "width"));
    EXPECT_EQ(intValue(ui, "width"), 77);
    EXPECT_EQ(zlPrefDBOpen("ui"), ui); // the same database, one more reference
    zlPrefDBClose(ui);
}

// Visits follow the order the entries were added. After sorting the order ignores case, so "Width"
// comes last.
TEST_F(ZlPref, VisitsInCreationOrderAndSkipsHiddenOnRequest)
{
    auto collect = [](void *arg, zlPrefDB *, const char *, const char *name, const char *, zlTypespec *,
                      zlValue, zlValue, int) {
        *static_cast<std::string *>(arg) += std::string(name) + " ";
        return 1;
    };
    std::string all, shown;
    zlPrefVisitAll(ui, collect, &all);
    zlPrefVisitAllShown(ui, collect, &shown);
    EXPECT_EQ(all, "Width height depth trace title ");
    EXPECT_EQ(shown, "Width height depth trace ");
    zlPrefSortByName(ui);
    all.clear();
    zlPrefVisitAll(ui, collect, &all);
    EXPECT_EQ(all, "depth height title trace Width ");
}

} // namespace
