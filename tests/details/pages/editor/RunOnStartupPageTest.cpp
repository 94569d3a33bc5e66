#include <objectivetoolkit/editor_ui.h>
#include <objectivetoolkit/listboxeditor.h>
#include <win32/profile.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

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
