// A float field's data exchange: shown as the float reads, read back whole
// or refused with the class library's message, and range-checked.
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include <string>
#include <vector>

#include "test_resource.h"

namespace {

class CSizeDialog : public CDialog {
 public:
  CSizeDialog() : CDialog(IDD_FORM) {}
  float size = 1.0f;
  bool checkRange = true;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_NAME, size);
    if (checkRange) DDV_MinMaxFloat(dx, size, 1.0f, 10000.0f);
  }
};

struct Outcome {
  INT_PTR result = 0;
  std::string shown;
  std::vector<std::string> messages;
  bool focusOnField = false;
};

// Shows `start`, types `typed`, presses OK, then closes.
Outcome TypeAndConfirm(CSizeDialog& dialog, float start, const std::string& typed) {
  Outcome run;
  dialog.size = start;
  win32::ScriptedDriver user;
  user.Then([&](HWND modal) {
        HWND field = win32::ui::Find(modal, IDC_NAME);
        run.shown = win32::GetWindowTextString(field);
        win32::ui::Type(field, typed);
        win32::ui::Click(win32::ui::Find(modal, IDOK));
        run.focusOnField = GetFocus() == field;
      })
      .Then([](HWND modal) { win32::ui::Close(modal); });
  win32::ScopedUiDriver installed(user);
  run.result = dialog.DoModal();
  for (const win32::MessageBoxRequest& box : user.MessageBoxes()) run.messages.push_back(box.text);
  return run;
}

}  // namespace

TEST(NumberField, ShowsTheValueAndReadsBackWhatIsTyped) {
  struct Case {
    float start;
    const char* shown;
    const char* typed;
    float read;
  };
  const Case cases[] = {
      {1.0f, "1", " 10000 ", 10000.0f}, {297.5f, "297.5", "+0.5e1", 5.0f}, {0.1f, "0.1", "1.", 1.0f},
      {1e7f, "1e+07", "-.25", -0.25f},
  };
  for (const Case& c : cases) {
    CSizeDialog dialog;
    dialog.checkRange = false;
    Outcome run = TypeAndConfirm(dialog, c.start, c.typed);
    EXPECT_EQ(run.shown, c.shown);
    EXPECT_EQ(run.result, IDOK) << c.typed;
    EXPECT_EQ(dialog.size, c.read) << c.typed;
    EXPECT_TRUE(run.messages.empty());
  }
}

TEST(NumberField, RefusesWhatIsNoNumberOrOutOfRangeAndKeepsTheDialogOnTheField) {
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"", "Please enter a number."},
      {"12 mm", "Please enter a number."},
      {"0x10", "Please enter a number."},
      {"inf", "Please enter a number."},
      {"nan", "Please enter a number."},
      {"1e40", "Please enter a number."},
      {"0.99", "Please enter a number between 1 and 10000."},
      {"10000.01", "Please enter a number between 1 and 10000."},
  };
  for (const Case& c : cases) {
    CSizeDialog dialog;
    Outcome run = TypeAndConfirm(dialog, 5.0f, c.typed);
    EXPECT_EQ(run.result, IDCANCEL) << c.typed << ": OK did not end the dialog";
    EXPECT_EQ(run.messages, std::vector<std::string>{c.message}) << c.typed;
    EXPECT_TRUE(run.focusOnField) << c.typed;
  }
}
