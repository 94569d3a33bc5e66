/*
 * Checks SECListBoxFileEditor as the second list of CEditorDialog, with the scripted driver
 * answering its file dialogs in order. Browsing from an in-place edit starts from the typed text
 * and puts the chosen path in the list, while a cancelled browse keeps the edit open. Without
 * in-place editing, New browses directly. CRecordingFileEditor logs each addition, so the tests
 * see which paths reached OnItemAdded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_dialog.h"

namespace {

namespace lbe = objectivetoolkit::ui;
using Texts_ = std::vector<std::string>;

HWND Second(HWND modal) { return win32::ui::Find(modal, IDC_SECOND_LIST); }

class CRecordingFileEditor : public SECListBoxFileEditor {
 public:
  std::vector<std::string> added;
  // Logs the index and text, then lets the base class handle the addition.
  void OnItemAdded(int index, const CString& text) override {
    added.push_back(std::to_string(index) + " " + std::string(text));
    SECListBoxFileEditor::OnItemAdded(index, text);
  }
};

}  // namespace

TEST(ListBoxFileEditor, BrowsingFromTheEditPutsTheChosenFileInTheList) {
  CRecordingFileEditor files;
  CEditorDialog dialog(0, files, 0xF3E);  // no LBE_BROWSE: the file editor browses all the same
  win32::ScriptedDriver driver;
  // The answers are used in order: the first browse is cancelled and the second returns the path.
  driver.AnswerFileDialog({false, ""}).AnswerFileDialog({true, "C:\\scripts\\start.kvs"});
  driver
      .Then([&](HWND modal) {
        ASSERT_TRUE(lbe::PressButton(Second(modal), LBE_ID_NEW));
        lbe::TypeInPlace(Second(modal), "C:\\scripts\\st");
        ASSERT_TRUE(lbe::Browse(Second(modal)));
        EXPECT_NE(lbe::InPlaceEditOf(Second(modal)), nullptr) << "a cancelled browse leaves the editing on";
        ASSERT_TRUE(lbe::Browse(Second(modal)));
        EXPECT_EQ(lbe::InPlaceEditOf(Second(modal)), nullptr);
        // The chosen file takes the place of the pending new item, leaving a single row.
        EXPECT_EQ(Texts(Second(modal)), (Texts_{"C:\\scripts\\start.kvs"}));
      })
      .Then([](HWND modal) { win32::ui::Click(win32::ui::Find(modal, IDOK)); });
  win32::ScopedUiDriver installed(driver);
  EXPECT_EQ(dialog.DoModal(), IDOK);

  EXPECT_EQ(files.added, (std::vector<std::string>{"0 C:\\scripts\\start.kvs"}));
  // Both browses opened a dialog, so two requests are logged; the first, cancelled one is
  // examined.
  ASSERT_EQ(driver.FileDialogs().size(), 2u);
  const win32::FileDialogRequest& asked = driver.FileDialogs().front();
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.title, "Browse");
  EXPECT_EQ(asked.fileName, "C:\\scripts\\st") << "it starts from what was typed";
  ASSERT_EQ(asked.filters.size(), 1u);
  // A single *.* filter lets any file be picked.
  EXPECT_EQ(asked.filters.front().second, "*.*");
}

TEST(ListBoxFileEditor, WithoutInPlaceEditingANewFileComesFromBrowsing) {
  CRecordingFileEditor files;
  // Only LBE_NEW and LBE_BUTTONS are set, so New opens the file dialog instead of an in-place
  // edit.
  CEditorDialog dialog(0, files, LBE_NEW | LBE_BUTTONS);
  win32::ScriptedDriver driver;
  driver.AnswerFileDialog({true, "\\work\\forms\\sheet.kvf"});
  driver
      .Then([&](HWND modal) {
        ASSERT_TRUE(lbe::PressButton(Second(modal), LBE_ID_NEW));
        EXPECT_EQ(Texts(Second(modal)), (Texts_{"\\work\\forms\\sheet.kvf"}));
        // The new file is selected at index 0.
        EXPECT_EQ(SendMessageA(Second(modal), LB_GETCURSEL, 0, 0), 0);
      })
      .Then([](HWND modal) { win32::ui::Click(win32::ui::Find(modal, IDOK)); });
  win32::ScopedUiDriver installed(driver);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(files.added, (std::vector<std::string>{"0 \\work\\forms\\sheet.kvf"}));
}
