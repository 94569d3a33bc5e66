/*
 * Exercises the configuration manager and the XML file it keeps in a directory. A test takes a
 * configuration for a directory, writes values, lists and elements under key paths, and releases
 * it. Releasing is when changes reach the file, so the test then takes the configuration again, or
 * reads the file itself, to see what was saved. Held pairs each take with a release, and
 * ConfigurationFileTest gives every test a fresh temporary directory in which to write hand-made
 * files. Injected faults and limits make a save fail part-way, to check what the failed release
 * reports and what is left on disk.
 */
#include "InjectedFaults.h"
#include "TestDirs.h"

#include <kvconfig/KvConfiguration.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Takes a configuration from the manager and gives it back at the end.
class Held {
public:
  // The manager is asked once, at construction. A null answer, as for a missing directory, is kept
  // as it is and shows through operator bool.
  explicit Held(const std::string& directory)
      : configuration_(IKvConfigurationManager::Instance().GetConfiguration(directory)) {}
  // Gives the configuration back on scope exit, so an ASSERT that returns early still releases it.
  // The result is dropped here, so tests that care about the save call Release themselves.
  ~Held() { Release(); }
  IKvConfiguration* operator->() const { return configuration_; }
  explicit operator bool() const { return configuration_ != nullptr; }
  // Returns true when nothing is held, so a second Release, or the destructor after an explicit
  // Release, does nothing. std::exchange nulls the member before the manager call, so one pointer
  // is never handed back twice.
  bool Release() {
    if (!configuration_) return true;
    return IKvConfigurationManager::Instance().ReleaseConfiguration(std::exchange(configuration_, nullptr));
  }

private:
  IKvConfiguration* configuration_;
};

// Each test gets its own TempDir, and File is the file the manager reads and writes in it.
class ConfigurationFileTest : public ::testing::Test {
protected:
  std::filesystem::path File() const { return dir_.path() / kConfigurationFileName; }
  std::string Dir() const { return dir_.path().string(); }
  // Adds the XML declaration and the configuration root around the body, so tests write only key
  // elements.
  void WriteConfiguration(const std::string& body) {
    kvtest::WriteFile(File(), "<?xml version=\"1.0\"?>\n<configuration>" + body + "</configuration>\n");
  }

  kvtest::TempDir dir_;
};

// A directory that does not exist gives no configuration at all, not an empty one.
TEST_F(ConfigurationFileTest, MissingDirectoryHasNoConfiguration) {
  Held configuration(Dir() + "/absent");
  EXPECT_FALSE(configuration);
}

// With no file, reads of the configuration succeed but find nothing. Releasing without a write
// creates no file; only after the later write does a release create one.
TEST_F(ConfigurationFileTest, DirectoryWithoutFileGivesEmptyConfigurationAndNoFileUntilWritten) {
  {
    Held configuration(Dir());
    ASSERT_TRUE(configuration);
    // Starts non-empty to show that ReadKeyPaths replaces its output rather than appending to it.
    std::vector<std::string> keyPaths{"stale"};
    EXPECT_TRUE(configuration->ReadKeyPaths(keyPaths));
    EXPECT_THAT(keyPaths, IsEmpty());
    std::vector<std::string> values;
    std::vector<char> locks;
    EXPECT_FALSE(configuration->ReadValues("Korvane/SETTINGS", "GRID_HR", values, locks));
    EXPECT_FALSE(configuration->RemoveValue("Korvane/SETTINGS", "GRID_HR"));
    EXPECT_TRUE(configuration.Release());
  }
  EXPECT_FALSE(std::filesystem::exists(File()));

  Held configuration(Dir());
  configuration->WriteValue("Korvane/SETTINGS", "GRID_HR", "127000");
  EXPECT_TRUE(configuration.Release());
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(ConfigurationFileTest, WrittenEntriesReadBackVerbatim) {
  // Holds a leading blank, a comma, the XML special characters, non-ASCII UTF-8 and an empty
  // string, each of which must come back byte for byte.
  const std::vector<std::string> list{" leading blank", "a, b", "<&\"'>", "日本語", ""};
  {
    Held configuration(Dir());
    configuration->WriteValue("Korvane/SETTINGS", "MRU_SCHEMA", "C:\\schemes\\my scheme.kvc");
    configuration->WriteList("Korvane/", "ICT_HIDDEN_PRPS", list);
    configuration->WriteElement("Korvane/OBJECTS/", "object", "NET", {{"COLOR", "0xff0000"}, {"VISIBLE", "0"}});
    ASSERT_TRUE(configuration.Release());
  }
  Held configuration(Dir());
  ASSERT_TRUE(configuration);
  std::vector<std::string> values;
  std::vector<char> locks;
  ASSERT_TRUE(configuration->ReadValues("Korvane/SETTINGS", "MRU_SCHEMA", values, locks));
  EXPECT_THAT(values, ElementsAre("C:\\schemes\\my scheme.kvc"));
  // A value written by the library carries no lock, so each value read reports 0.
  EXPECT_THAT(locks, ElementsAre(0));
  ASSERT_TRUE(configuration->ReadValues("Korvane/", "ICT_HIDDEN_PRPS", values, locks));
  EXPECT_EQ(values, list);
  EXPECT_EQ(locks, std::vector<char>(list.size(), 0));

  std::map<std::string, std::string> fields;
  std::map<std::string, bool> fieldLocks;
  // Starts true so that the later EXPECT_FALSE proves ReadElement set it.
  bool elementLocked = true;
  ASSERT_TRUE(configuration->ReadElement("Korvane/OBJECTS/", "object", "NET", fields, fieldLocks, elementLocked));
  EXPECT_THAT(fields, ElementsAre(Pair("COLOR", "0xff0000"), Pair("VISIBLE", "0")));
  EXPECT_THAT(fieldLocks, IsEmpty());
  EXPECT_FALSE(elementLocked);
  // The same name under another tag or key path is another entry.
  EXPECT_FALSE(configuration->ReadElement("Korvane/OBJECTS/", "layer", "NET", fields, fieldLocks, elementLocked));
  EXPECT_FALSE(configuration->ReadElement("Korvane/ICTOBJECTS/", "object", "NET", fields, fieldLocks, elementLocked));

  std::vector<std::string> keyPaths;
  configuration->ReadKeyPaths(keyPaths);
  // Paths come back in the order they were first written. Sorted order would put "Korvane/" first,
  // then "Korvane/OBJECTS/", then "Korvane/SETTINGS".
  EXPECT_THAT(keyPaths, ElementsAre("Korvane/SETTINGS", "Korvane/", "Korvane/OBJECTS/"));
}

TEST_F(ConfigurationFileTest, HandSetLocksAreReported) {
  // Both locked="1" and locked="true" count. A lock on a list covers every item, giving {1, 1},
  // while a lock on one item covers only that item, giving {0, 1}.
  WriteConfiguration(R"(
    <key path="Korvane/SETTINGS">
      <value name="GRID_HR" text="127000" locked="1"/>
      <list name="MRU_PROJECTS" locked="true"><item text="a"/><item text="b"/></list>
      <list name="PROPERTIES_TOOLTIP"><item text="REFDES"/><item text="VALUE" locked="1"/></list>
    </key>
    <key path="Korvane/OBJECTS/">
      <element tag="object" name="NET"><field name="COLOR" text="0x0000ff" locked="1"/><field name="VISIBLE" text="1"/></element>
      <element tag="object" name="BUS" locked="1"><field name="COLOR" text="0x0000ff"/></element>
    </key>)");
  Held configuration(Dir());
  ASSERT_TRUE(configuration);
  struct Case {
    const char* name;
    std::vector<char> locks;
  };
  for (const Case& c : {Case{"GRID_HR", {1}}, Case{"MRU_PROJECTS", {1, 1}}, Case{"PROPERTIES_TOOLTIP", {0, 1}}}) {
    std::vector<std::string> values;
    std::vector<char> locks;
    ASSERT_TRUE(configuration->ReadValues("Korvane/SETTINGS", c.name, values, locks)) << c.name;
    EXPECT_EQ(locks, c.locks) << c.name;
  }
  std::map<std::string, std::string> fields;
  std::map<std::string, bool> fieldLocks;
  bool elementLocked = true;
  ASSERT_TRUE(configuration->ReadElement("Korvane/OBJECTS/", "object", "NET", fields, fieldLocks, elementLocked));
  // Only COLOR appears: a field without a lock attribute is left out of fieldLocks rather than
  // listed as false.
  EXPECT_THAT(fieldLocks, ElementsAre(Pair("COLOR", true)));
  EXPECT_FALSE(elementLocked);
  // BUS is locked as a whole, so elementLocked is true even though its field has no lock of its
  // own.
  ASSERT_TRUE(configuration->ReadElement("Korvane/OBJECTS/", "object", "BUS", fields, fieldLocks, elementLocked));
  EXPECT_TRUE(elementLocked);
}

TEST_F(ConfigurationFileTest, WritesReplaceInPlaceAndKeepEverythingElse) {
  // The file holds a list named GRID_HR, and the test writes a single value under that name. It
  // also holds a comment and an element the library does not know; both must survive the save.
  WriteConfiguration(R"(<!-- site defaults -->
    <key path="Korvane/SETTINGS">
      <value name="FIRST" text="1"/>
      <list name="GRID_HR"><item text="1"/></list>
      <value name="LAST" text="2"/>
      <note>kept as written</note>
    </key>)");
  {
    Held configuration(Dir());
    ASSERT_TRUE(configuration);
    configuration->WriteValue("Korvane/SETTINGS", "GRID_HR", "127000");
    ASSERT_TRUE(configuration.Release());
  }
  std::string text = kvtest::ReadFile(File());
  EXPECT_NE(text.find("<!-- site defaults -->"), std::string::npos);
  EXPECT_NE(text.find("<note>kept as written</note>"), std::string::npos);

  Held configuration(Dir());
  std::vector<std::string> names;
  ASSERT_TRUE(configuration->ReadNames("Korvane/SETTINGS", names));
  // GRID_HR stays between FIRST and LAST, so the replaced entry keeps its place instead of moving
  // to the end, and the note element is not reported as a name.
  EXPECT_THAT(names, ElementsAre("FIRST", "GRID_HR", "LAST"));
  std::vector<std::string> values;
  std::vector<char> locks;
  ASSERT_TRUE(configuration->ReadValues("Korvane/SETTINGS", "GRID_HR", values, locks));
  EXPECT_THAT(values, ElementsAre("127000"));
}

TEST_F(ConfigurationFileTest, RemovalsReportWhatTheyRemoved) {
  Held configuration(Dir());
  configuration->WriteList("Korvane/COLORS", "SCREEN", {"0x000000"});
  configuration->WriteElement("Korvane/LAYERS/", "layer", "GRID_LAYER", {{"COLOR", "0xffffff"}});
  // The tag must match as well as the name: "object" does not remove the "layer" element.
  EXPECT_FALSE(configuration->RemoveElement("Korvane/LAYERS/", "object", "GRID_LAYER"));
  EXPECT_TRUE(configuration->RemoveElement("Korvane/LAYERS/", "layer", "GRID_LAYER"));
  EXPECT_TRUE(configuration->RemoveValue("Korvane/COLORS", "SCREEN"));
  EXPECT_FALSE(configuration->RemoveValue("Korvane/COLORS", "SCREEN"));
  std::vector<std::string> keyPaths;
  configuration->ReadKeyPaths(keyPaths);
  // Once its last entry is removed, a key path is no longer listed, so nothing remains.
  EXPECT_THAT(keyPaths, IsEmpty());
}

TEST_F(ConfigurationFileTest, UnreadableFilesGiveNoConfiguration) {
  // Truncated XML, a wrong root element, an empty file and text that is not XML all give no
  // configuration. A missing file, by contrast, gives an empty one.
  for (const char* text : {"<configuration><key path=\"Korvane/\">", "<settings/>", "", "not xml"}) {
    kvtest::WriteFile(File(), text);
    Held configuration(Dir());
    EXPECT_FALSE(configuration) << text;
  }
}

// Each way the write can fail part-way: reported, and the old file kept.
TEST_F(ConfigurationFileTest, FailedWriteKeepsTheOldFile) {
  WriteConfiguration(R"(<key path="Korvane/SETTINGS"><value name="GRID_HR" text="1"/></key>)");
  const std::string before = kvtest::ReadFile(File());
  // A 64 KiB value makes the new file far larger than the 4096-byte limit below, so that case
  // fails while the file is being written.
  const std::string big(64 * 1024, 'x');
  // Each save takes a fresh configuration and returns what the release reports.
  auto save = [&] {
    Held configuration(Dir());
    configuration->WriteValue("Korvane/SETTINGS", "GRID_HR", big);
    return configuration.Release();
  };
  // Each fault lives only inside its lambda. The InjectedFault or FileSizeLimit object is built
  // before the save and undone when the lambda returns, so the cases do not leak into one another.
  // The read-only case passes the result through the helper as 1 or 0.
  const std::vector<std::pair<const char*, std::function<bool()>>> faults = {
      {"fsync", [&] { kvtest::InjectedFault fault("fsync", EIO); return save(); }},
      {"rename", [&] { kvtest::InjectedFault fault("rename", EIO); return save(); }},
      {"file size", [&] { kvtest::FileSizeLimit limit(4096); return save(); }},
      {"read-only folder", [&] { return kvtest::RunInReadOnlyFolder(dir_.path(), [&] { return save() ? 1 : 0; }) != 0; }},
  };
  for (const auto& [name, run] : faults) {
    EXPECT_FALSE(run()) << name;
    EXPECT_EQ(kvtest::ReadFile(File()), before) << name;
    // Exactly one entry is left in the directory, so the failed save left no temporary file beside
    // the configuration file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1) << name;
  }
}

TEST_F(ConfigurationFileTest, SystemPathTextsAreMapped) {
  // Turns the directory into Windows form, so "/tmp/x" becomes "C:\tmp\x". The save must still
  // land in the same File().
  std::string windowsStyle = "C:" + Dir();
  for (char& c : windowsStyle) {
    if (c == '/') c = '\\';
  }
  Held configuration(windowsStyle);
  ASSERT_TRUE(configuration);
  configuration->WriteValue("Korvane/SETTINGS", "UNIT", "mm");
  EXPECT_TRUE(configuration.Release());
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST(ConfigurationManagerTest, ReleasingNothingFails) {
  // Releasing null reports false. Held::Release, by contrast, returns true when it holds nothing,
  // because it never calls the manager.
  EXPECT_FALSE(IKvConfigurationManager::Instance().ReleaseConfiguration(nullptr));
}

}  // namespace

// Whatever text a writer is given reads back identically, and the file stays
// one the next load can parse, even for bytes and characters XML cannot
// carry as they are.
TEST_F(ConfigurationFileTest, EveryTextReadsBackIdentically) {
  // Each text goes into every place a string can go: key path, name, value, list item, tag,
  // element name and field name.
  const std::vector<std::string> texts = {
      "caf\xE9",               // Latin-1, not UTF-8
      std::string("a\x01z"),   // a control character
      "\xEF\xBF\xBE",          // U+FFFE
      "\xC3",                  // a cut sequence
      "\xED\xA0\x80",          // an encoded surrogate
      "100% %41 %zz",          // the escape character itself
      "tab\there\nline\rcr",   // blanks an attribute normalises
      "  caf\xC3\xA9 \xE6\x97\xA5 ",
      "",
  };
  // All rounds share one directory. The removals at the end of a round empty the key path so that
  // it goes, which lets the next round's ReadKeyPaths find only its own path.
  for (const std::string& text : texts) {
    {
      Held configuration(Dir());
      configuration->WriteValue("K/" + text, "value " + text, text);
      configuration->WriteList("K/" + text, "list " + text, {text, "x"});
      configuration->WriteElement("K/" + text, "tag " + text, "el " + text, {{"field " + text, text}});
      ASSERT_TRUE(configuration.Release());
    }
    Held configuration(Dir());
    // A failure here means the previous save wrote a file the loader cannot parse.
    ASSERT_TRUE(configuration) << "unreadable after writing " << ::testing::PrintToString(text);
    std::vector<std::string> keyPaths, names, values;
    std::vector<char> locks;
    EXPECT_TRUE(configuration->ReadKeyPaths(keyPaths));
    EXPECT_THAT(keyPaths, ElementsAre("K/" + text));
    EXPECT_TRUE(configuration->ReadNames("K/" + text, names));
    EXPECT_THAT(names, ElementsAre("value " + text, "list " + text, "el " + text));
    EXPECT_TRUE(configuration->ReadValues("K/" + text, "value " + text, values, locks));
    EXPECT_THAT(values, ElementsAre(text));
    EXPECT_TRUE(configuration->ReadValues("K/" + text, "list " + text, values, locks));
    EXPECT_THAT(values, ElementsAre(text, "x"));
    std::map<std::string, std::string> fields;
    std::map<std::string, bool> fieldLocks;
    bool locked = false;
    EXPECT_TRUE(configuration->ReadElement("K/" + text, "tag " + text, "el " + text, fields, fieldLocks, locked));
    EXPECT_THAT(fields, ElementsAre(Pair("field " + text, text)));
    EXPECT_TRUE(configuration->RemoveValue("K/" + text, "value " + text));
    EXPECT_TRUE(configuration->RemoveValue("K/" + text, "list " + text));
    EXPECT_TRUE(configuration->RemoveElement("K/" + text, "tag " + text, "el " + text));
  }
}

// The tree is UTF-8 whatever the file declared; it is written back as UTF-8.
TEST_F(ConfigurationFileTest, AFileInAnotherEncodingReadsBackAfterASave) {
  // The file declares UTF-7. After a save, A must read back in UTF-8 form, as "caf\xC3\xA9",
  // beside the newly written B.
  kvtest::WriteFile(File(), "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n<configuration><key path=\"K\">"
                            "<value name=\"A\" text=\"caf+AOk-\"/></key></configuration>\n");
  {
    Held configuration(Dir());
    ASSERT_TRUE(configuration);
    configuration->WriteValue("K", "B", "\xE6\x97\xA5");
    ASSERT_TRUE(configuration.Release());
  }
  Held configuration(Dir());
  ASSERT_TRUE(configuration);
  std::vector<std::string> values;
  std::vector<char> locks;
  EXPECT_TRUE(configuration->ReadValues("K", "A", values, locks));
  EXPECT_THAT(values, ElementsAre("caf\xC3\xA9"));
  EXPECT_TRUE(configuration->ReadValues("K", "B", values, locks));
  EXPECT_THAT(values, ElementsAre("\xE6\x97\xA5"));
}

TEST_F(ConfigurationFileTest, ASaveKeepsTheFilesPermissionsAndLink) {
  // The configuration file is a symlink to a file elsewhere that only its owner may read and
  // write. After the save the link must still be a link, the target must keep its permissions, and
  // the new entry must be in the target, so the save writes through the link.
  const std::filesystem::path real = dir_.MakeDir("elsewhere") + "/kvconfig.xml";
  kvtest::WriteFile(real, "<?xml version=\"1.0\"?>\n<configuration/>\n");
  std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(real, File());
  {
    Held configuration(Dir());
    configuration->WriteValue("K", "A", "1");
    ASSERT_TRUE(configuration.Release());
  }
  EXPECT_TRUE(std::filesystem::is_symlink(File()));
  EXPECT_EQ(std::filesystem::status(real).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_NE(kvtest::ReadFile(real).find("name=\"A\""), std::string::npos);
}

// Two writers saving at once: both are told the truth, and the file holds
// one whole save.
TEST_F(ConfigurationFileTest, ConcurrentSavesEachLandWhole) {
  // Each thread runs 25 rounds of take, 200 writes and release. Failures go to the thread's own
  // array element by reference, so the two threads never share a counter.
  auto saveMany = [&](const std::string& text, int& failures) {
    for (int round = 0; round < 25; ++round) {
      Held configuration(Dir());
      if (!configuration) {
        ++failures;
        continue;
      }
      for (int i = 0; i < 200; ++i) {
        std::string name = "V";
        name += std::to_string(i);
        configuration->WriteValue("K", name, text);
      }
      failures += configuration.Release() ? 0 : 1;
    }
  };
  int failures[2] = {0, 0};
  std::thread first(saveMany, "first", std::ref(failures[0]));
  std::thread second(saveMany, "second", std::ref(failures[1]));
  first.join();
  second.join();
  // Neither thread may fail to take a configuration or to release it.
  EXPECT_EQ(failures[0] + failures[1], 0);
  Held configuration(Dir());
  ASSERT_TRUE(configuration);
  std::vector<std::string> values;
  std::vector<char> locks;
  // Both writers write V0 to V199, so any whole save holds V199. The single directory entry shows
  // that no temporary file was left behind.
  EXPECT_TRUE(configuration->ReadValues("K", "V199", values, locks));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

// Writing what the file already holds is no change: no rewrite, no flush.
TEST_F(ConfigurationFileTest, ASaveThatChangesNothingWritesNothing) {
  WriteConfiguration(R"(<key path="K"><value name="A" text="1"/><list name="L"><item text="x"/></list>)"
                     R"(<element tag="t" name="E"><field name="F" text="f"/></element></key>)");
  // The inode and modification time are recorded before anything is written, to be compared after
  // the release.
  struct stat before {};
  ::stat(File().c_str(), &before);
  // A flush would fail while this fault is in place and would set Fired, so a save that flushed at
  // all would be caught here.
  kvtest::InjectedFault failingFlush("fsync", EIO);
  Held configuration(Dir());
  configuration->WriteValue("K", "A", "1");
  configuration->WriteList("K", "L", {"x"});
  configuration->WriteElement("K", "t", "E", {{"F", "f"}});
  EXPECT_FALSE(configuration->RemoveValue("K", "absent"));
  EXPECT_TRUE(configuration.Release());
  EXPECT_FALSE(failingFlush.Fired());
  struct stat after {};
  ::stat(File().c_str(), &after);
  // The same inode shows the file was not replaced by a rename, and the same modification time
  // shows it was not rewritten in place.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// A configuration kept from an earlier use is not taken for a file that
// changed since, whether replaced or edited in place.
TEST_F(ConfigurationFileTest, AFileChangedSinceItWasWrittenIsReadAgain) {
  // The write and release leave the manager keeping "mine". The file is then changed outside the
  // manager, and a fresh take must read the file again.
  auto writeThenRead = [&](const std::function<void()>& changeBehindTheBack) {
    {
      Held configuration(Dir());
      configuration->WriteValue("K", "A", "mine");
      EXPECT_TRUE(configuration.Release());
    }
    changeBehindTheBack();
    std::vector<std::string> values;
    std::vector<char> locks;
    Held configuration(Dir());
    configuration->ReadValues("K", "A", values, locks);
    return values;
  };
  // The file is edited in place, keeping its path.
  EXPECT_THAT(writeThenRead([&] { WriteConfiguration(R"(<key path="K"><value name="A" text="edit"/></key>)"); }),
              ElementsAre("edit"));
  // A new file is moved over the old one by rename.
  EXPECT_THAT(writeThenRead([&] {
                const std::string other = File().string() + ".other";
                kvtest::WriteFile(other, "<?xml version=\"1.0\"?>\n<configuration><key path=\"K\">"
                                         "<value name=\"A\" text=\"moved\"/></key></configuration>\n");
                std::filesystem::rename(other, File());
              }),
              ElementsAre("moved"));
  // With the file removed, the fresh take is empty, and "mine" is not read back.
  EXPECT_THAT(writeThenRead([&] { std::filesystem::remove(File()); }), IsEmpty());
}

// A hand-edited file may repeat a name: the first is read, and once it is
// removed the next one is.
TEST_F(ConfigurationFileTest, ARepeatedNameFindsTheFirstUntilItIsRemoved) {
  // Two key elements share the path K, and the first holds A twice.
  WriteConfiguration(R"(<key path="K"><value name="A" text="1"/><value name="B" text="b"/><value name="A" text="2"/></key>)"
                     R"(<key path="K"><value name="C" text="c"/></key>)");
  Held configuration(Dir());
  std::vector<std::string> values;
  std::vector<char> locks;
  configuration->ReadValues("K", "A", values, locks);
  EXPECT_THAT(values, ElementsAre("1"));
  // B is removed first, so after A goes, the first key still holds the second A.
  EXPECT_TRUE(configuration->RemoveValue("K", "B"));
  EXPECT_TRUE(configuration->RemoveValue("K", "A"));
  configuration->ReadValues("K", "A", values, locks);
  EXPECT_THAT(values, ElementsAre("2"));
  // The first key emptied goes; the next of the same path is found.
  EXPECT_TRUE(configuration->RemoveValue("K", "A"));
  // The second removal of A emptied the first key, so it went; C is then found in the second key
  // of path K.
  EXPECT_TRUE(configuration->ReadValues("K", "C", values, locks));
  EXPECT_THAT(values, ElementsAre("c"));
}

// The number of the release that left the kept configuration: a new one for
// every release, none while it is lent out or once its file changed.
TEST_F(ConfigurationFileTest, TheKeptRevisionNamesTheLastReleaseWhileTheFileIsUnchanged) {
  // KeptRevision is 0 while the configuration is lent out or its file has changed since. Otherwise
  // it is a nonzero number that differs from one release to the next.
  auto& manager = IKvConfigurationManager::Instance();
  WriteConfiguration(R"(<key path="K"><value name="A" text="1"/></key>)");
  Held first(Dir());
  EXPECT_EQ(manager.KeptRevision(Dir()), 0u);
  ASSERT_TRUE(first.Release());
  const auto afterFirst = manager.KeptRevision(Dir());
  EXPECT_NE(afterFirst, 0u);
  // Asking twice gives the same number, so asking does not count as a release.
  EXPECT_EQ(manager.KeptRevision(Dir()), afterFirst);

  Held second(Dir());
  EXPECT_EQ(manager.KeptRevision(Dir()), 0u);
  second->WriteValue("K", "A", "2");
  ASSERT_TRUE(second.Release());
  const auto afterSecond = manager.KeptRevision(Dir());
  EXPECT_NE(afterSecond, 0u);
  EXPECT_NE(afterSecond, afterFirst);

  // A hand edit after the release makes the kept revision 0 again.
  WriteConfiguration(R"(<key path="K"><value name="A" text="edited by hand"/></key>)");
  EXPECT_EQ(manager.KeptRevision(Dir()), 0u);
  EXPECT_EQ(manager.KeptRevision(""), 0u);
}
