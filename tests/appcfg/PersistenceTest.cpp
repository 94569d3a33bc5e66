/*
 * Tests how the configuration store layers the installation, shared, project and user files. Save
 * writes only the user's file, and only what differs from the inherited values. The tests also
 * cover locks, malformed files, injected fsync, fclose and rename errors, a file-size limit, a
 * read-only folder, concurrent saves and an unresolved search path. Each fixture test gets fresh
 * temporary directories and a store that must be loaded before use. Helpers from ConfigDirs.h
 * write the files and read back names, values and elements.
 */
#include "ConfigDirs.h"
#include "InjectedFaults.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace kvtest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Optional;
using ::testing::Pair;

const std::string kSettings = "Korvane/SETTINGS";
// kSettings holds plain values and kObjects holds named elements, as the Write calls below use
// them.
const std::string kObjects = "Korvane/OBJECTS/";

// The 16 installation default SCREEN colours in the exact texts the tests compare against, e.g.
// "0x80" rather than "0x000080".
std::vector<std::string> DefaultScreen() {
  return {"0x000000", "0x800000", "0x008000", "0x808000", "0x80", "0x800080", "0x8080", "0xc0c0c0",
          "0x808080", "0xff0000", "0xff00",   "0xffff00", "0xff", "0xff00ff", "0xffff", "0xffffff"};
}

class PersistenceTest : public ::testing::Test {
protected:
  // Runs `saves`, each of which must succeed, and expects the user's file
  // untouched: nothing flushed, the same file with the same modification time.
  void ExpectSavesLeaveTheUserFileAlone(const std::function<void()>& saves) {
    // The baseline is taken before the fault is armed; any flush during `saves` hits the injected
    // fsync failure, which Fired then reports.
    struct stat before {};
    ::stat(dirs_.File(Dir::User).c_str(), &before);
    kvtest::InjectedFault failingFlush("fsync", EIO);
    saves();
    EXPECT_FALSE(failingFlush.Fired());
    struct stat after {};
    ::stat(dirs_.File(Dir::User).c_str(), &after);
    // Matching inode and both mtime parts catches a file replaced by rename as well as one
    // rewritten in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  }

  ConfigDirs dirs_;
  Kvn::iAppConfiguration store_;
};

TEST_F(PersistenceTest, LocksAccumulateFromTheInstallationToTheUser) {
  // The installation locks GRID_HR and NET's COLOR, the shared file locks SNAPTOPIN, and the user
  // tries to override all three.
  dirs_.Write(Dir::Install, Key(kSettings, Value("GRID_HR", "127000", true)) +
                                Key(kObjects, Element("object", "NET", {{"COLOR", "0x0000ff"}}, {"COLOR"})));
  dirs_.Write(Dir::Shared,
              Key(kSettings, Value("GRID_HR", "50800") + Value("SNAPTOPIN", "0", true)) +
                  Key(kObjects, Element("object", "NET", {{"COLOR", "0x00ffff"}, {"VISIBLE", "0"}})));
  dirs_.Write(Dir::User,
              Key(kSettings, Value("GRID_HR", "1000") + Value("SNAPTOPIN", "1")) +
                  Key(kObjects, Element("object", "NET", {{"COLOR", "0xffffff"}, {"SELECTABLE", "0"}})));
  ASSERT_TRUE(store_.Load());

  auto grid = Get(store_, "GRID_HR");
  // The locked installation 127000 beats both the shared 50800 and the user's 1000.
  EXPECT_THAT(grid.values, ElementsAre("127000"));
  EXPECT_THAT(grid.inherited, ElementsAre("127000"));
  EXPECT_THAT(grid.readonly, ElementsAre(1));
  auto snap = Get(store_, "SNAPTOPIN");
  EXPECT_THAT(snap.values, ElementsAre("0"));
  EXPECT_THAT(snap.readonly, ElementsAre(1));
  auto net = Get(store_, "NET");
  // The locked installation colour wins over the shared and user colours, while the shared VISIBLE
  // 0 and the user's SELECTABLE 0 show through; only the colour slot is flagged.
  EXPECT_THAT(net.values, ElementsAre("0", "0", "0x0000ff", "1", "0", "1"));
  EXPECT_THAT(net.inherited, ElementsAre("0", "1", "0x0000ff", "1", "0", "1"));
  EXPECT_THAT(net.readonly, ElementsAre(0, 0, 1, 0, 0, 0));

  // Set reports success on the locked property, yet the value stays 127000.
  EXPECT_TRUE(Set(store_, "GRID_HR", {"2"}));
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("127000"));

  // A locked value is left alone in the user's file; the element keeps the
  // one field that still differs from what the user inherits.
  ASSERT_TRUE(store_.Save());
  EXPECT_THAT(dirs_.Values(Dir::User, kSettings, "GRID_HR"), Optional(ElementsAre("1000")));
  EXPECT_THAT(dirs_.Values(Dir::User, kSettings, "SNAPTOPIN"), Optional(ElementsAre("1")));
  // The user's COLOR entry is dropped because the locked installation colour now fills that slot,
  // leaving SELECTABLE.
  EXPECT_THAT(dirs_.Element(Dir::User, kObjects, "object", "NET"), Optional(ElementsAre(Pair("SELECTABLE", "0"))));
}

TEST_F(PersistenceTest, ListLengthFollowsTheUserUnlessAnItemIsLocked) {
  const std::vector<std::string> userShort{"0x111111", "0x222222", "0x333333"};
  std::vector<std::string> userFull(16, "0x444444");
  std::vector<std::string> fullWithLock(16, "0x444444");
  // Index 5 is the one the installation locks, so its default "0x800080" replaces the user's item.
  fullWithLock[5] = "0x800080";
  struct Case {
    const char* what;
    std::set<size_t> installLocks;
    std::vector<std::string> userList;
    std::vector<std::string> expected;
    std::vector<char> flags;
  } cases[] = {
      {"short list, no lock", {}, userShort, userShort, {0, 0, 0}},
      {"short list, one item locked", {5}, userShort, DefaultScreen(), {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"full list, one item locked", {5}, userFull, fullWithLock, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // Without a lock the user's three items stand, but once any item is locked a short list no
  // longer decides the length and all 16 installation entries come back.
  for (const Case& c : cases) {
    dirs_.Write(Dir::Install, Key("Korvane/COLORS", List("SCREEN", DefaultScreen(), c.installLocks)));
    dirs_.Write(Dir::User, Key("Korvane/COLORS", List("SCREEN", c.userList)));
    Kvn::iAppConfiguration store;
    ASSERT_TRUE(store.Load()) << c.what;
    auto screen = Get(store, "SCREEN");
    EXPECT_EQ(screen.values, c.expected) << c.what;
    EXPECT_EQ(screen.readonly, c.flags) << c.what;
    // The inherited column is the installation list in every case, whatever the user wrote.
    EXPECT_EQ(screen.inherited, DefaultScreen()) << c.what;
  }
}

TEST_F(PersistenceTest, ElementOfTheInstallationIsInheritedAndNotCopiedToTheUser) {
  dirs_.Write(Dir::Install, Key("Korvane/SIZES/", Element("size", "A_SIZE_HR", {{"WIDTH", "1"}})));
  ASSERT_TRUE(store_.Load());
  // WIDTH comes from the file and the other field from the built-in default; both count as
  // inherited.
  auto size = Get(store_, "A_SIZE_HR");
  EXPECT_THAT(size.values, ElementsAre("1", "21590000"));
  EXPECT_THAT(size.inherited, ElementsAre("1", "21590000"));
  ASSERT_TRUE(Set(store_, "GRIDON", {"0"}));
  ASSERT_TRUE(store_.Save());
  // Only the one changed setting reaches the user's file; the inherited SIZES element is not
  // copied.
  EXPECT_THAT(dirs_.Names(Dir::User, "Korvane/SIZES/"), IsEmpty());
  EXPECT_THAT(dirs_.Names(Dir::User, kSettings), ElementsAre("GRIDON"));
}

TEST_F(PersistenceTest, SaveWritesWhatDiffersAndRemovesWhatNoLongerDoes) {
  dirs_.Write(Dir::User, Key(kSettings, Value("GRIDON", "0") + Value("BELL", "1") +
                                                    Value("MRU_SCHEMA", "old.kvc") +
                                                    List("PROPERTIES_TOOLTIP", {"REFDES"})) +
                             Key(kObjects, Element("object", "NET", {{"VISIBLE", "0"}})));
  const std::string installBefore = "<!-- untouched -->";
  dirs_.Write(Dir::Install, installBefore);
  ASSERT_TRUE(store_.Load());

  // GRIDON and BELL end up equal to what they inherit. Setting MRU_SCHEMA to an empty text still
  // leaves the saved "old.kvc" in place.
  Set(store_, "GRIDON", {"1"});
  Set(store_, "AUTOPAN", {"0"});
  Set(store_, "MRU_SCHEMA", {""});
  store_.SetObjectAttributes("NET", 1, 1, RGB(0xff, 0, 0), 1, 0, 1);
  auto screen = DefaultScreen();
  screen[3] = "0x010101";
  Set(store_, "SCREEN", screen);
  ASSERT_TRUE(store_.Save());

  // PROPERTIES_TOOLTIP is dropped, and GRIDON and BELL go because they match what they inherit,
  // leaving MRU_SCHEMA and the new AUTOPAN in that order.
  EXPECT_THAT(dirs_.Names(Dir::User, kSettings), ElementsAre("MRU_SCHEMA", "AUTOPAN"));
  EXPECT_THAT(dirs_.Values(Dir::User, kSettings, "AUTOPAN"), Optional(ElementsAre("0")));
  EXPECT_THAT(dirs_.Values(Dir::User, kSettings, "MRU_SCHEMA"), Optional(ElementsAre("old.kvc")));
  // VISIBLE 1 now matches what is inherited, so it goes, and RGB(0xff, 0, 0) is written as
  // "0xff0000".
  EXPECT_THAT(dirs_.Element(Dir::User, kObjects, "object", "NET"), Optional(ElementsAre(Pair("COLOR", "0xff0000"))));
  EXPECT_THAT(dirs_.Values(Dir::User, "Korvane/COLORS", "SCREEN"), Optional(screen));
  // The installation file holds no configuration and is only read, never rewritten.
  EXPECT_NE(ReadFile(dirs_.File(Dir::Install)).find(installBefore), std::string::npos);

  // Saving again with nothing changed leaves the file as it is.
  const std::string saved = ReadFile(dirs_.File(Dir::User));
  ASSERT_TRUE(store_.Save());
  EXPECT_EQ(ReadFile(dirs_.File(Dir::User)), saved);
}

TEST_F(PersistenceTest, UntouchedSettingsNeverCountAsChanged) {
  dirs_.Write(Dir::Install, Key(kSettings, Value("NET_LENGTH_HR", "2032000")) +
                                Key("Korvane/LAYERS/", Element("layer", "GRID_LAYER", {{"COLOR", "0xABCDEF"}})));
  dirs_.Write(Dir::User, Key(kSettings, Value("ADISTANCE_HR", "3048000") + Value("GRIDON", "1.0")));
  ASSERT_TRUE(store_.Load());
  EXPECT_THAT(Get(store_, "NET_LENGTH_HR").values, ElementsAre("2032000"));
  EXPECT_THAT(Get(store_, "ADISTANCE_HR").values, ElementsAre("3048000"));
  // The installation's "0xABCDEF" comes back in lower case, so the text is normalised when loaded.
  EXPECT_THAT(Get(store_, "GRID_LAYER").values, ElementsAre("0xabcdef", "0", "0"));
  EXPECT_THAT(Get(store_, "DRAG_LAYER").values, ElementsAre("0x00ff00", "0", "0"));

  // "GRIDON" "1.0" means what it inherits, so that entry goes; nothing is added.
  ASSERT_TRUE(store_.Save());
  // ADISTANCE_HR stays because it differs from what it inherits; installation values and default
  // layers add no user entries.
  EXPECT_THAT(dirs_.Names(Dir::User, kSettings), ElementsAre("ADISTANCE_HR"));
  EXPECT_THAT(dirs_.Values(Dir::User, kSettings, "ADISTANCE_HR"), Optional(ElementsAre("3048000")));
  EXPECT_THAT(dirs_.Names(Dir::User, "Korvane/LAYERS/"), IsEmpty());
}

TEST_F(PersistenceTest, ANewUserGetsAFileHoldingOnlyTheChanges) {
  ASSERT_TRUE(store_.Load());
  ASSERT_TRUE(store_.Save());
  // With nothing changed, no user file is created at all.
  EXPECT_FALSE(std::filesystem::exists(dirs_.File(Dir::User)));

  Set(store_, "UNIT", {"mm"});
  ASSERT_TRUE(store_.Save());
  EXPECT_THAT(dirs_.Names(Dir::User, kSettings), ElementsAre("UNIT"));
}

TEST_F(PersistenceTest, AMalformedUserFileIsNeverOverwritten) {
  // The closing tags are missing, so this file cannot be parsed.
  const std::string broken = "<configuration><key path=\"Korvane/SETTINGS\"><value name=\"GRIDON\" text=\"0\"/>";
  WriteFile(dirs_.File(Dir::User), broken);
  dirs_.Write(Dir::Install, Key(kSettings, Value("GRID_HR", "127000")));
  ASSERT_TRUE(store_.Load());
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("127000"));
  // The unreadable user file is skipped: GRIDON shows its default 1, not the 0 it holds.
  EXPECT_THAT(Get(store_, "GRIDON").values, ElementsAre("1"));

  Set(store_, "AUTOPAN", {"0"});
  // Save refuses rather than replace a file the store could not read.
  EXPECT_FALSE(store_.Save());
  EXPECT_EQ(ReadFile(dirs_.File(Dir::User)), broken);

  // Mended behind the store's back: still not the file the store read.
  dirs_.Write(Dir::User, Key(kSettings, Value("GRIDON", "0")));
  EXPECT_FALSE(store_.Save());
  // The mended file's GRIDON 0 stays as written.
  EXPECT_THAT(dirs_.Values(Dir::User, kSettings, "GRIDON"), Optional(ElementsAre("0")));
}

// Each way the user's file can fail to be written part-way: the save says
// so, and the file is as it was.
TEST_F(PersistenceTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  dirs_.Write(Dir::User, Key(kSettings, Value("GRIDON", "0")));
  const std::string before = ReadFile(dirs_.File(Dir::User));
  ASSERT_TRUE(store_.Load());
  Set(store_, "GRIDON", {"1"});
  // A 64 KiB value makes the file larger than the 4096-byte limit below, so that fault is reached
  // during the write.
  Set(store_, "PRINTDEVICENAME", {std::string(64 * 1024, 'p')});
  const std::filesystem::path folder = dirs_.Path(Dir::User);
  const std::vector<std::pair<const char*, std::function<bool()>>> faults = {
      {"fsync", [&] { InjectedFault fault("fsync", EIO); return store_.Save(); }},
      {"fclose", [&] { InjectedFault fault("fclose", EIO); return store_.Save(); }},
      {"rename", [&] { InjectedFault fault("rename", EIO); return store_.Save(); }},
      {"file size", [&] { FileSizeLimit limit(4096); return store_.Save(); }},
      {"read-only folder", [&] { return RunInReadOnlyFolder(folder, [&] { return store_.Save() ? 1 : 0; }) != 0; }},
  };
  // Each fault is armed only for its own Save, by the scoped object inside its lambda.
  for (const auto& [name, save] : faults) {
    EXPECT_FALSE(save()) << name;
    EXPECT_EQ(ReadFile(dirs_.File(Dir::User)), before) << name;
    // One entry in the folder means no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << name;
  }
  // With no fault armed, the same pending changes save in full.
  EXPECT_TRUE(store_.Save());
  EXPECT_THAT(dirs_.Values(Dir::User, kSettings, "PRINTDEVICENAME"), Optional(ElementsAre(std::string(64 * 1024, 'p'))));
}

// Two stores saving the same user's file at once: each is told the truth and
// the file holds one whole save.
TEST_F(PersistenceTest, ConcurrentSavesEachLandWhole) {
  dirs_.Write(Dir::User, Key(kSettings, Value("GRIDON", "0")));
  Kvn::iAppConfiguration other;
  ASSERT_TRUE(store_.Load());
  ASSERT_TRUE(other.Load());
  // Each store saves 20 rounds, the last writing its name followed by "19".
  auto saveMany = [](Kvn::iAppConfiguration& store, const char* printer, int& failures) {
    for (int round = 0; round < 20; ++round) {
      Set(store, "PRINTDEVICENAME", {printer + std::to_string(round)});
      failures += store.Save() ? 0 : 1;
    }
  };
  int failures[2] = {0, 0};
  std::thread first(saveMany, std::ref(store_), "first", std::ref(failures[0]));
  std::thread second(saveMany, std::ref(other), "second", std::ref(failures[1]));
  first.join();
  second.join();
  // Neither store's save may fail because the other is writing at the same moment.
  EXPECT_EQ(failures[0] + failures[1], 0);
  auto printer = dirs_.Values(Dir::User, kSettings, "PRINTDEVICENAME");
  ASSERT_TRUE(printer);
  // The file holds the final value of whichever store saved last, never a mix of the two.
  EXPECT_THAT(*printer, ::testing::AnyOf(ElementsAre("first19"), ElementsAre("second19")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dirs_.Path(Dir::User)), {}), 1);
}

TEST(SearchPathTest, TheInstallationMustContainQmbHomeInAnyCaseOrSeparator) {
  ConfigDirs dirs("KvHome");
  // The installation path upper-cased with backslashes, the form a Windows-style home setting
  // would take.
  std::string windowsStyle = dirs.Path(Dir::Install);
  for (char& c : windowsStyle) {
    if (c == '/') c = '\\';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  struct Case {
    const char* what;
    std::optional<std::string> home;
    std::string wdir;
    bool loads;
  } cases[] = {
      {"exact", dirs.Path(Dir::Install), dirs.Path(Dir::User) + ";" + dirs.Path(Dir::Install), true},
      {"upper case, backslashes", windowsStyle, dirs.Path(Dir::User) + ";" + dirs.Path(Dir::Install), true},
      {"unset", std::nullopt, dirs.Path(Dir::User) + ";" + dirs.Path(Dir::Install), false},
      {"empty", "", dirs.Path(Dir::User) + ";" + dirs.Path(Dir::Install), false},
      {"elsewhere", "/opt/other", dirs.Path(Dir::User) + ";" + dirs.Path(Dir::Install), false},
      {"installation not last", dirs.Path(Dir::Install), dirs.Path(Dir::Install) + ";" + dirs.Path(Dir::User), false},
      {"one directory", dirs.Path(Dir::Install), dirs.Path(Dir::Install), false},
  };
  dirs.Write(Dir::Install, Key(kSettings, Value("GRID_HR", "127000")));
  // Only the first two cases load: the home must match the installation, and the installation must
  // be the last of at least two search directories. Otherwise Load fails and defaults remain.
  for (const Case& c : cases) {
    dirs.Home().Set(c.home);
    dirs.Wdir().Set(c.wdir);
    Kvn::iAppConfiguration store;
    EXPECT_EQ(store.Load(), c.loads) << c.what;
    // 254000 is GRID_HR's built-in default, seen whenever the installation file is not read.
    EXPECT_EQ(Get(store, "GRID_HR").values, std::vector<std::string>{c.loads ? "127000" : "254000"}) << c.what;
    if (!c.loads) {
      // A store whose load failed refuses to save.
      EXPECT_FALSE(store.Save()) << c.what;
    }
  }
}

TEST_F(PersistenceTest, AFailedLoadLeavesDefaultsAndASaveThatFails) {
  dirs_.Write(Dir::User, Key(kSettings, Value("GRID_HR", "127000") + Value("GRIDON", "0")));
  const std::string before = ReadFile(dirs_.File(Dir::User));
  ASSERT_TRUE(store_.Load());
  EXPECT_EQ(store_.GetValue("GRID_HR"), 127000.0f);

  dirs_.Home().Set("/opt/elsewhere");
  // The load fails because the home no longer matches the installation.
  EXPECT_FALSE(store_.Load("board.prj"));
  // Defaults throughout, the cached ones included.
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("254000"));
  EXPECT_EQ(store_.GetValue("GRID_HR"), 254000.0f);
  EXPECT_FALSE(store_.Save());

  // Even once the search path resolves again, defaults never replace what
  // the user's file holds.
  dirs_.Home().Set(dirs_.Path(Dir::Install));
  // The failed load still blocks saving after the path is restored; the successful Load below is
  // what allows it again.
  EXPECT_FALSE(store_.Save());
  EXPECT_EQ(ReadFile(dirs_.File(Dir::User)), before);

  ASSERT_TRUE(store_.Load("board.prj"));
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("127000"));
  EXPECT_TRUE(store_.Save());
}

TEST_F(PersistenceTest, AProjectFolderOverridesSharedSettingsButNotTheUsers) {
  TempDir projects;
  const std::string project = projects.MakeDir("board");
  WriteFile(std::filesystem::path(project) / kConfigurationFileName,
            "<configuration>" + Key(kSettings, Value("GRID_HR", "50800") + Value("BELL", "0")) +
                "</configuration>");
  dirs_.Write(Dir::Shared, Key(kSettings, Value("BELL", "1") + Value("GRID_HR", "1")));
  dirs_.Write(Dir::User, Key(kSettings, Value("GRID_HR", "127000")));
  ASSERT_TRUE(store_.Load(project + "/board.prj"));
  // The user's 127000 beats the project's 50800, which replaces the shared 1 as the inherited
  // value; BELL takes the project's 0 over the shared 1.
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("127000"));
  EXPECT_THAT(Get(store_, "GRID_HR").inherited, ElementsAre("50800"));
  EXPECT_THAT(Get(store_, "BELL").values, ElementsAre("0"));
}

TEST_F(PersistenceTest, LoadingTellsListenersOfEveryPropertyWithAValueInOrder) {
  dirs_.Write(Dir::User, Key(kSettings, Value("GRID_HR", "127000")));
  RecordingSink sink;
  store_.Advise(&sink);
  ASSERT_TRUE(store_.Load());
  ASSERT_EQ(sink.calls.size(), 246u);  // all but the nine properties without a default
  // The first, thirteenth and last calls pin the order in which listeners hear of the properties.
  EXPECT_THAT(sink.calls.front(), Pair("NET", 1.0f));
  EXPECT_THAT(sink.calls[12], Pair("SELECTION_LAYER", 0.0f));
  EXPECT_THAT(sink.calls.back(), Pair("XPROB_HLU_LIMITOPEN", 1.0f));
  EXPECT_THAT(sink.calls, Contains(Pair("GRID_HR", 127000.0f)));
  // MRU_SCHEMA has no value, so it is not reported.
  EXPECT_THAT(sink.calls, Not(Contains(::testing::Key("MRU_SCHEMA"))));
}

// A printer name in Latin-1 or with a control character is saved so that the
// next load reads it back, and the other settings with it.
TEST_F(PersistenceTest, AnyTextTheStoreTakesSurvivesASaveAndALoad) {
  dirs_.Write(Dir::User, Key(kSettings, Value("GRID_HR", "127000")));
  ASSERT_TRUE(store_.Load());
  const std::string printer = std::string("caf\xE9 \x01 \xEF\xBF\xBE");
  ASSERT_TRUE(Set(store_, "PRINTDEVICENAME", {printer}));
  ASSERT_TRUE(store_.Save());

  Kvn::iAppConfiguration reloaded;
  // A fresh store must read the same bytes back, still load the other settings and be able to save
  // again.
  ASSERT_TRUE(reloaded.Load());
  EXPECT_THAT(Get(reloaded, "PRINTDEVICENAME").values, ElementsAre(printer));
  EXPECT_THAT(Get(reloaded, "GRID_HR").values, ElementsAre("127000"));
  EXPECT_TRUE(reloaded.Save());
}

// Saving what was loaded, or a page name that is already the remembered one,
// touches no file.
TEST_F(PersistenceTest, ASaveThatChangesNothingWritesNothing) {
  dirs_.Write(Dir::User, Key(kSettings, Value("GRID_HR", "127000") + Value("MRU_SETTINGS", "Grid")));
  ASSERT_TRUE(store_.Load());
  // Setting MRU_SETTINGS to the text it already holds is no change, so neither save writes.
  ExpectSavesLeaveTheUserFileAlone([&] {
    ASSERT_TRUE(Set(store_, "MRU_SETTINGS", {"Grid"}));
    EXPECT_TRUE(store_.Save());
    EXPECT_TRUE(store_.Save());
  });
}

// After a save, a save with nothing changed is left out; every kind of change
// since, and a write of the user's file by anyone else since, is saved again.
TEST_F(PersistenceTest, ASaveAfterASaveWritesWhatChangedSince) {
  struct Case {
    const char* what;
    std::function<void(Kvn::iAppConfiguration&)> change;
    std::optional<std::vector<std::string>> expectedGrid;  // none: left to the inherited value
  };
  const std::vector<Case> cases{
      {"a property set", [](auto& store) { Set(store, "GRID_HR", {"2000"}); }, std::vector<std::string>{"2000"}},
      {"a property's values replaced", [](auto& store) { store.SetPropertyValues("GRID_HR", {"3000"}); }, std::nullopt},
      {"a numeric value set", [](auto& store) { store.SetValue("GRID_HR", 4000.0f); }, std::vector<std::string>{"4000"}},
      {"another store saved the same file",
       [](auto&) {
         Kvn::iAppConfiguration other;
         other.Load();
         Set(other, "GRID_HR", {"5000"});
         // The other store writes 5000 over the file; the first store then sees the file has
         // changed and saves its own 1000 again.
         other.Save();
       },
       std::vector<std::string>{"1000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case rewrites the user's file and uses a fresh store, so the cases share no state.
    dirs_.Write(Dir::User, Key(kSettings, Value("GRID_HR", "127000")));
    Kvn::iAppConfiguration store;
    ASSERT_TRUE(store.Load());
    ASSERT_TRUE(Set(store, "GRID_HR", {"1000"}));
    ASSERT_TRUE(store.Save());
    ASSERT_THAT(dirs_.Values(Dir::User, kSettings, "GRID_HR"), Optional(ElementsAre("1000")));
    c.change(store);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(dirs_.Values(Dir::User, kSettings, "GRID_HR"), c.expectedGrid);
  }
}

TEST_F(PersistenceTest, AnObjectChangedAfterASaveIsSavedAgain) {
  dirs_.Write(Dir::User, Key(kSettings, Value("GRID_HR", "127000")));
  ASSERT_TRUE(store_.Load());
  ASSERT_TRUE(store_.Save());
  int visible = 0, selectable = 0, fillStyle = 0, lineStyle = 0, lineThickness = 0;
  COLORREF color = 0;
  // The current attributes are read first so that only selectable and the colour change.
  ASSERT_TRUE(store_.GetObjectAttributes("NET", visible, selectable, color, fillStyle, lineStyle, lineThickness));
  ASSERT_TRUE(store_.SetObjectAttributes("NET", visible, 0, 0x123456, fillStyle, lineStyle, lineThickness));
  ASSERT_TRUE(store_.Save());
  auto net = dirs_.Element(Dir::User, kObjects, "object", "NET");
  ASSERT_TRUE(net.has_value());
  EXPECT_THAT(*net, Contains(Pair("COLOR", "0x563412")));  // the colour's bytes as the store writes them
}

// A save after a save with nothing changed touches no file, even when the
// first save wrote.
TEST_F(PersistenceTest, ASecondSaveWithNothingChangedWritesNothing) {
  dirs_.Write(Dir::User, Key(kSettings, Value("GRID_HR", "127000")));
  ASSERT_TRUE(store_.Load());
  ASSERT_TRUE(Set(store_, "GRID_HR", {"1000"}));
  ASSERT_TRUE(store_.Save());
  ExpectSavesLeaveTheUserFileAlone([&] {
    // Setting the value that was just saved is no change.
    ASSERT_TRUE(Set(store_, "GRID_HR", {"1000"}));
    EXPECT_TRUE(store_.Save());
  });
}

}  // namespace
