#include <objectivetoolkit/editor_ui.h>
#include <objectivetoolkit/listboxeditor.h>
#include <win32/profile.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "InjectedFaults.h"
#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

namespace lbe = objectivetoolkit::ui;

// A file name as the page stores an existing file: with backslashes.
std::string Stored(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// Adds an entry through the list's New button; the answer to a question
// about a missing file is scripted by the caller.
void Add(HWND list, const std::string& name) {
  ASSERT_TRUE(lbe::PressButton(list, LBE_ID_NEW));
  ASSERT_TRUE(lbe::TypeInPlace(list, name));
  ASSERT_TRUE(win32::ui::PressKey(VK_RETURN));
}

class RunOnStartupPageTest : public ::testing::Test {
 protected:
  void SetUp() override { installation_.WritePageList(Entry("Run on Startup", "Run on Startup")); }

  // The first working directory, where the page keeps its file.
  static std::string FirstDirectory() {
    std::string wdir = std::getenv("WDIR");
    return wdir.substr(0, wdir.find(';'));
  }
  static std::string File() { return FirstDirectory() + "/scripts.ini"; }
  static std::string Content() { return kvtest::ReadFile(File()); }
  static void WriteFile(const std::string& text) { std::ofstream(File()) << text; }
  // A file that exists, named as the user types it.
  static std::string ExistingFile(const std::string& name) {
    std::ofstream(FirstDirectory() + "/" + name) << "";
    return FirstDirectory() + "/" + name;
  }

  // The keys of the file's section with their values, in file order.
  static Texts Section() {
    char keys[4096];
    GetPrivateProfileStringA("Velloc", nullptr, "", keys, sizeof keys, File().c_str());
    Texts lines;
    for (const char* key = keys; *key; key += std::strlen(key) + 1) {
      char value[1024];
      GetPrivateProfileStringA("Velloc", key, "", value, sizeof value, File().c_str());
      lines.push_back(std::string(key) + "=" + value);
    }
    return lines;
  }

  using Steps = std::vector<std::function<void(HWND)>>;

  // Opens the page, takes the steps on it, and presses `button` (Apply is
  // followed by Cancel).
  int Run(const std::string& entry, const Steps& steps, int button = kOk) {
    user_ = win32::ScriptedDriver();
    for (int answer : answers_) user_.AnswerMessageBox(answer);
    user_.Then([&](HWND modal) { Select(modal, entry); });
    for (const auto& step : steps) user_.Then(step);
    user_.Then([button](HWND modal) {
      Press(modal, button);
      if (button == kApply) Press(modal, kCancel);
    });
    return installation_.Run(user_);
  }
  int Run(const Steps& steps, int button = kOk) { return Run("Run on Startup", steps, button); }

  static HWND Forms(HWND modal) { return Control(modal, IDC_FORMS_LIST); }
  static HWND Scripts(HWND modal) { return Control(modal, IDC_SCRIPTS_LIST); }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
  std::vector<int> answers_;
};

TEST_F(RunOnStartupPageTest, ShowsBothListsWithAnEmptyLastLineAndOkWritesThemBack) {
  WriteFile("[Other]\nkey=kept\n[Velloc]\nForm#0=first.kvf\nForm#1=second.kvf\nScript#0=start.kvs\nMine=kept\n");
  Run({[](HWND modal) {
    EXPECT_EQ(win32::GetWindowTextString(lbe::EditorOf(Forms(modal))), "Forms:");
    EXPECT_EQ(win32::GetWindowTextString(lbe::EditorOf(Scripts(modal))), "Scripts:");
    EXPECT_EQ(ListItems(modal, IDC_FORMS_LIST), (Texts{"first.kvf", "second.kvf", ""}));
    EXPECT_EQ(ListItems(modal, IDC_SCRIPTS_LIST), (Texts{"start.kvs", ""}));
  }});
  EXPECT_EQ(Section(), (Texts{"Form#0=first.kvf", "Form#1=second.kvf", "Script#0=start.kvs", "Mine=kept"}));
  char other[16];
  GetPrivateProfileStringA("Other", "key", "", other, sizeof other, File().c_str());
  EXPECT_STREQ(other, "kept");
  EXPECT_TRUE(MessageTexts(user_).empty());
}

TEST_F(RunOnStartupPageTest, AGapWrittenByHandEndsTheListAndTheKeysPastItStay) {
  WriteFile("[Velloc]\nForm#0=first.kvf\nForm#2=stray.kvf\n");
  Run({[](HWND modal) { EXPECT_EQ(ListItems(modal, IDC_FORMS_LIST), (Texts{"first.kvf", ""})); }}, kApply);
  EXPECT_EQ(Section(), (Texts{"Form#0=first.kvf", "Form#2=stray.kvf"}));
}

TEST_F(RunOnStartupPageTest, AShrinkingListDeletesItsSurplusKeysOnEveryApply) {
  WriteFile("[Velloc]\nScript#0=a.kvs\nScript#1=b.kvs\nScript#2=c.kvs\n");
  Texts afterFirstApply;
  Run(
      {[&](HWND modal) {
        ASSERT_TRUE(win32::ui::ChooseListItem(Scripts(modal), 2));
        ASSERT_TRUE(lbe::PressButton(Scripts(modal), LBE_ID_DELETE));
        ASSERT_TRUE(Press(modal, kApply));
        afterFirstApply = Section();
        ASSERT_TRUE(win32::ui::ChooseListItem(Scripts(modal), 0));
        ASSERT_TRUE(lbe::PressButton(Scripts(modal), LBE_ID_DELETE));
        EXPECT_EQ(ListItems(modal, IDC_SCRIPTS_LIST), (Texts{"b.kvs", ""}));
      }},
      kApply);
  EXPECT_EQ(afterFirstApply, (Texts{"Script#0=a.kvs", "Script#1=b.kvs"}));
  EXPECT_EQ(Section(), (Texts{"Script#0=b.kvs"}));
}

// The keys a list covered stay counted from one Apply to the next: entries
// added by one Apply and deleted, two or more at once, before the next leave
// no key behind.
TEST_F(RunOnStartupPageTest, KeysAnEarlierApplyWroteAreDeletedWhenTheListShrinksByMoreThanOne) {
  WriteFile("[Velloc]\nScript#0=a.kvs\n");
  const std::vector<std::string> added{ExistingFile("b.kvs"), ExistingFile("c.kvs"), ExistingFile("d.kvs")};
  Texts afterFirstApply;
  Run(
      {[&](HWND modal) {
        for (const std::string& name : added) Add(Scripts(modal), name);
      },
       [&](HWND modal) {
         ASSERT_TRUE(Press(modal, kApply));
         afterFirstApply = Section();
         // New entries come after the empty line: a, "", b, c, d.
         for (int row = 4; row >= 2; --row) {
           ASSERT_TRUE(win32::ui::ChooseListItem(Scripts(modal), row));
           ASSERT_TRUE(lbe::PressButton(Scripts(modal), LBE_ID_DELETE));
         }
         ASSERT_EQ(ListItems(modal, IDC_SCRIPTS_LIST), (Texts{"a.kvs", ""}));
       }},
      kApply);
  EXPECT_EQ(afterFirstApply, (Texts{"Script#0=a.kvs", "Script#1=" + Stored(added[0]), "Script#2=" + Stored(added[1]),
                                    "Script#3=" + Stored(added[2])}));
  EXPECT_EQ(Section(), (Texts{"Script#0=a.kvs"}));
}

// OK writes nothing for a list the user left alone: an entry longer than
// the page ever showed before, and the file's own spelling, stay as they
// are; a list the user changed is written whole, its long entry included.
TEST_F(RunOnStartupPageTest, AnUntouchedListIsNotWrittenAndALongEntryStaysWhole) {
  const std::string longEntry = FirstDirectory() + "/" + std::string(1500, 'l') + ".kvs";
  const std::string file = "; kept\n[Velloc]\nform#0 = first.kvf\nScript#0=" + longEntry + "\n";
  std::string added = ExistingFile("added.kvf");
  struct Case {
    const char* what;
    std::function<void(HWND)> step;
    std::string expected;
  } cases[] = {
      {"nothing changed", [](HWND) {}, file},
      {"forms changed", [&](HWND modal) { Add(Forms(modal), added); },
       "; kept\n[Velloc]\nform#0=first.kvf\nScript#0=" + longEntry + "\nForm#1=" + Stored(added) + "\n"},
      {"scripts changed", [&](HWND modal) { Add(Scripts(modal), added); },
       "; kept\n[Velloc]\nform#0=first.kvf\nScript#0=" + longEntry + "\nScript#1=" + Stored(added) + "\n"},
  };
  for (const Case& c : cases) {
    WriteFile(file);
    Run({[&](HWND modal) {
      EXPECT_EQ(ListItems(modal, IDC_SCRIPTS_LIST), (Texts{longEntry, ""})) << c.what;
      c.step(modal);
    }});
    EXPECT_EQ(Content(), c.expected) << c.what;
    EXPECT_TRUE(MessageTexts(user_).empty()) << c.what;
  }
}

// Both lists go into the file in one rewrite: whichever rename fails, the
// file holds the old lists or the new ones, never a mix.
TEST_F(RunOnStartupPageTest, AFailedWriteLeavesTheOldListsWhole) {
  const std::string old = "[Velloc]\nForm#0=a.kvf\nForm#1=b.kvf\nScript#0=c.kvs\n";
  std::string added = ExistingFile("added.kvs");
  for (int skip = 0; skip < 4; ++skip) {
    WriteFile(old);
    {
      kvtest::InjectedFault fault("rename", EIO, skip);
      Run({[&](HWND modal) {
             ASSERT_TRUE(win32::ui::ChooseListItem(Forms(modal), 0));
             ASSERT_TRUE(lbe::PressButton(Forms(modal), LBE_ID_DELETE));
             Add(Scripts(modal), added);
           }},
          kApply);
    }
    const std::string now = Content();
    EXPECT_TRUE(now == old || now == "[Velloc]\nForm#0=b.kvf\nScript#0=c.kvs\nScript#1=" + Stored(added) + "\n")
        << "rename " << skip + 1 << " failed:\n" << now;
  }
}

TEST_F(RunOnStartupPageTest, EntriesAfterAnEmptyLineAreStillThereOnTheNextLoad) {
  WriteFile("[Velloc]\nForm#0=first.kvf\n");
  std::string added = ExistingFile("added.kvf");
  Run({[&](HWND modal) { Add(Forms(modal), added); }});
  EXPECT_EQ(Section(), (Texts{"Form#0=first.kvf", "Form#1=" + Stored(added)}));
  Run({[&](HWND modal) { EXPECT_EQ(ListItems(modal, IDC_FORMS_LIST), (Texts{"first.kvf", Stored(added), ""})); }}, kCancel);
}

TEST_F(RunOnStartupPageTest, AMissingFileIsAskedAboutAndKeptAsTypedOnlyOnYes) {
  struct Case {
    int answer;
    Texts section;
  };
  std::string typed = FirstDirectory() + "/missing.kvs";
  for (const Case& c : {Case{IDYES, {"Script#0=" + typed}}, Case{IDNO, {}}}) {
    answers_ = {c.answer};
    std::filesystem::remove(File());
    Run({[&](HWND modal) { Add(Scripts(modal), typed); }});
    EXPECT_EQ(Section(), c.section);
    ASSERT_EQ(user_.MessageBoxes().size(), 1u);
    const win32::MessageBoxRequest& question = user_.MessageBoxes().front();
    EXPECT_EQ(question.text, Stored(typed) + "\n\nThis file does not exist.\nAdd the file anyway?");
    EXPECT_EQ(question.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
  }
}

// The keys follow the language the resources load in: a list kept under
// one language is not shown under the other, and both stay in the file.
TEST_F(RunOnStartupPageTest, EachLanguageKeepsItsOwnKeys) {
  WriteFile("[Velloc]\nForm#0=english.kvf\n");
  std::string added = ExistingFile("japanese.kvs");
  {
    ScopedThreadLocale japanese(kJapanese);
    Run("起動時に実行", {[&](HWND modal) {
          EXPECT_EQ(ListItems(modal, IDC_FORMS_LIST), (Texts{""}));
          Add(Scripts(modal), added);
        }});
  }
  EXPECT_EQ(Section(), (Texts{"Form#0=english.kvf", "スクリプト#0=" + Stored(added)}));
  Run({[](HWND modal) {
    EXPECT_EQ(ListItems(modal, IDC_FORMS_LIST), (Texts{"english.kvf", ""}));
    EXPECT_EQ(ListItems(modal, IDC_SCRIPTS_LIST), (Texts{""}));
  }});
}

// Neither Apply nor OK counts when a list could not be written: OK leaves
// the dialog open, and the user's Cancel then ends it with nothing kept.
TEST_F(RunOnStartupPageTest, AFailedWriteIsToldOncePerListAndNeitherApplyNorOkCounts) {
  std::filesystem::create_directory(File());  // a file that can be neither read nor written
  std::string added = ExistingFile("start.kvs");
  std::string failed = "Writing " + FirstDirectory() + "\\scripts.ini failed";
  for (int button : {kApply, kOk}) {
    EXPECT_EQ(Run({[&](HWND modal) { Add(Forms(modal), added); }, [&](HWND modal) { Add(Scripts(modal), added); }},
                  button),
              0)
        << "button " << button;
    EXPECT_EQ(MessageTexts(user_), (Texts{failed, failed})) << "button " << button;
  }
}

}  // namespace
}  // namespace pages_test
