// The file-name field: browsing through the file dialog, and checking names
// with and without a validator.
#include <framework/PropFile.h>
#include <gtest/gtest.h>
#include <win32/uidriver.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvsettings::CPropFile;

// Text of the message box shown when a validator refuses a name.
constexpr const char* kRejection = "Incorrect file name!";

class PropFileTest : public ::testing::Test {
 protected:
  // field_ has held a pointer to edit_ since construction; SetUp then gives the edit a visible
  // window holding old.prj.
  void SetUp() override {
    ASSERT_TRUE(edit_.Attach(
        CreateWindowExA(0, "Edit", "old.prj", WS_VISIBLE, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr)));
  }

  std::string EditText() const {
    CString text;
    edit_.GetWindowText(text);
    return text.GetString();
  }

  // Gathers the text of every message box the scripted user saw, checking that each was a plain OK
  // box.
  std::vector<std::string> MessagesShown() const {
    std::vector<std::string> texts;
    for (const win32::MessageBoxRequest& box : user_.MessageBoxes()) {
      EXPECT_EQ(box.type, static_cast<UINT>(MB_OK)) << "OK button, no icon";
      texts.push_back(box.text);
    }
    return texts;
  }

  CEdit edit_;
  CPropFile field_{&edit_};
  win32::ScriptedDriver user_;
  // installed_ is declared after user_, so it is built after the driver it routes dialogs to and
  // destroyed before it.
  win32::ScopedUiDriver installed_{user_};
};

TEST_F(PropFileTest, BrowseAsksWithTheFieldsTextsAndFillsTheEdit) {
  field_.SetTitle("Select Netlist File");
  // The filter is split at bars into description and pattern pairs; the closing double bar ends
  // the list without adding an empty pair.
  field_.SetFilter("Netlist files (*.net)|*.net|All files (*.*)|*.*||");
  field_.SetInitialDirectory("C:\\projects");
  field_.SetDefaultExtension("net");
  user_.AnswerFileDialog({true, "C:\\projects\\board.net"});

  field_.Browse();

  ASSERT_EQ(user_.FileDialogs().size(), 1u);
  const win32::FileDialogRequest& asked = user_.FileDialogs().front();
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.title, "Select Netlist File");
  EXPECT_EQ(asked.filters, (std::vector<std::pair<std::string, std::string>>{{"Netlist files (*.net)", "*.net"},
                                                                             {"All files (*.*)", "*.*"}}));
  EXPECT_EQ(asked.initialDirectory, "C:\\projects");
  EXPECT_EQ(asked.defaultExtension, "net");
  // The dialog's file name starts empty, not with the edit's old.prj.
  EXPECT_EQ(asked.fileName, "");
  EXPECT_EQ(asked.flags, 0u);

  EXPECT_EQ(EditText(), "C:\\projects\\board.net");
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(field_.IsValid());
}

TEST_F(PropFileTest, BrowseWithEmptyTextsLeavesTheDialogDefaults) {
  user_.AnswerFileDialog({true, "C:\\a.prj"});
  field_.Browse();
  ASSERT_EQ(user_.FileDialogs().size(), 1u);
  const win32::FileDialogRequest& asked = user_.FileDialogs().front();
  EXPECT_EQ(asked.title, "");
  EXPECT_TRUE(asked.filters.empty());
  EXPECT_EQ(asked.initialDirectory, "");
  EXPECT_EQ(asked.defaultExtension, "");
}

TEST_F(PropFileTest, CancelledBrowseChangesNothing) {
  CFileNameValidatorPtr validator(1);
  field_.SetValidator(&validator);
  // A cancelled dialog keeps old.prj in the edit, shows no message and leaves the field valid.
  user_.AnswerFileDialog({false, ""});
  field_.Browse();
  EXPECT_EQ(EditText(), "old.prj");
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(field_.IsValid());
}

// A browsed path is judged on its file; the dialog's folder is no reason to
// refuse it.
TEST_F(PropFileTest, BrowsedPathIsJudgedOnItsFile) {
  struct Case {
    int mode;
    std::string chosen;
    std::string shown;
  };
  std::string readable = ::testing::TempDir() + "browsed.prj";
  { std::ofstream(readable) << "x\n"; }
  for (const Case& c : {Case{1, "C:\\projects\\board.net", "C:\\projects\\board.net"},
                        Case{0, readable, readable}, Case{0, "C:\\projects\\missing.net", ""},
                        Case{2, readable, ""}}) {
    CFileNameValidatorPtr validator(c.mode);
    field_.SetValidator(&validator);
    user_.AnswerFileDialog({true, c.chosen});
    // The edit is reset each round, so an empty edit can only come from this round's refusal.
    edit_.SetWindowText("old.prj");
    field_.Browse();
    EXPECT_EQ(EditText(), c.shown) << c.chosen;
    EXPECT_EQ(field_.IsValid(), !c.shown.empty()) << c.chosen;
  }
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{kRejection, kRejection}));
  std::remove(readable.c_str());
}

TEST_F(PropFileTest, WithoutValidatorEveryNameIsValid) {
  // Without a validator any text passes, including the empty string and a network path.
  for (const char* name : {"", "a.prj", "C:\\dir\\a.prj", "\\\\server\\share"}) EXPECT_TRUE(field_.ValidateName(name));
  edit_.SetWindowText("C:\\dir\\a.prj");
  field_.ValidateEditText();
  EXPECT_TRUE(field_.IsValid());
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(PropFileTest, ValidatorVerdictIsKeptAsTheValidFlag) {
  CFileNameValidatorPtr validator(1);
  field_.SetValidator(&validator);
  // In mode 1 a name with a folder is refused and a bare file name accepted; each call overwrites
  // the valid flag.
  EXPECT_FALSE(field_.ValidateName("dir\\a.prj"));
  EXPECT_FALSE(field_.IsValid());
  EXPECT_TRUE(field_.ValidateName("a.prj"));
  EXPECT_TRUE(field_.IsValid());
}

TEST_F(PropFileTest, ValidateEditTextTellsOfARejectedNameAndKeepsIt) {
  CFileNameValidatorPtr validator(1);
  field_.SetValidator(&validator);
  edit_.SetWindowText("C:\\data\\x.prj");
  // Unlike a refused Browse, ValidateEditText keeps the rejected text in the edit after showing
  // the message.
  field_.ValidateEditText();
  EXPECT_EQ(MessagesShown(), (std::vector<std::string>{kRejection}));
  EXPECT_EQ(EditText(), "C:\\data\\x.prj");
  EXPECT_FALSE(field_.IsValid());
}

TEST_F(PropFileTest, ValidateEditTextAcceptsAnEmptyTextInPlainNameMode) {
  CFileNameValidatorPtr validator(1);
  field_.SetValidator(&validator);
  edit_.SetWindowText("");
  // In mode 1 an empty edit counts as valid, so no message is shown.
  field_.ValidateEditText();
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(field_.IsValid());
}

TEST(PropFileWithoutEdit, ChecksNothingAndBrowsesHarmlessly) {
  win32::ScriptedDriver user;
  user.AnswerFileDialog({true, "C:\\a.prj"});
  win32::ScopedUiDriver installed(user);
  CFileNameValidatorPtr validator(2);
  // With no edit, ValidateEditText has nothing to check and stays valid, but Browse still checks
  // the chosen name: mode 2 refuses it, shows one message and clears the flag.
  CPropFile field(nullptr);
  field.SetValidator(&validator);
  field.ValidateEditText();
  EXPECT_TRUE(field.IsValid());
  field.Browse();
  EXPECT_EQ(user.MessageBoxes().size(), 1u);
  EXPECT_FALSE(field.IsValid());
}

}  // namespace
