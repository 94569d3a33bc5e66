/*
 * Drives CEditorDialog through scripted UI steps to check the list-box editor: its header and
 * buttons for each style, adding and renaming in place, deletion, moves and browsing. Each test
 * checks the list's texts and the events the recording editor logged. Each step runs inside
 * DoModal, and a last step presses OK. The fixture also checks that every window made during a
 * test is gone by its end. CChoiceEditor and CChoiceCombo put a combo box inside the in-place
 * edit, which commits on a confirmed choice and cancels when it loses the focus.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "editor_dialog.h"

namespace {

// A list whose new items are chosen from a combo box inside the in-place
// edit: the choice goes to the top of the list; losing the focus drops it.
class CChoiceEditor;

// Holds only a reference to the editor that owns it through combo_, so the editor always outlives
// it.
class CChoiceCombo : public CComboBox {
 public:
  explicit CChoiceCombo(CChoiceEditor& owner) : owner_(owner) {}

 private:
  LRESULT OnKillFocus(WPARAM, LPARAM);
  void OnSelEndOk();
  CChoiceEditor& owner_;
  DECLARE_MESSAGE_MAP()
};

// OnNewItem opens a blank row 0 for editing and lays the combo over the edit; Commit or Cancel
// then destroys the combo and ends the edit.
class CChoiceEditor : public CRecordingEditor {
 public:
  BOOL OnNewItem() override {
    // The blank row at 0 is what EditItem edits, and it stays as an empty item after the edit
    // ends, below any chosen text.
    ListEditorGetListBox()->InsertString(0, "");
    EditItem(0);
    CEdit* edit = GetEditControl();
    RECT place;
    edit->GetClientRect(&place);
    combo_ = std::make_unique<CChoiceCombo>(*this);
    // The combo is a child of the edit with id 12, placed in the edit's client rectangle so it
    // covers the edit; the test finds it by that id.
    combo_->CreateEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, place, edit, 12);
    combo_->SetFont(edit->GetFont());
    // The client rectangle starts at 0, so place.right is the edit's width.
    combo_->SetHorizontalExtent(static_cast<UINT>(place.right));
    for (const char* candidate : {"Partition A", "Partition B", "Partition C"}) combo_->AddString(candidate);
    // Index 1 preselects "Partition B".
    combo_->SetCurSel(1);
    // Taking the focus matters, because losing it later is what cancels.
    combo_->SetFocus();
    return TRUE;
  }
  // The chosen text is read while the combo still exists; the edit is ended before the text is
  // inserted at the top, above the blank row.
  void Commit() {
    CString chosen;
    combo_->GetLBText(combo_->GetCurSel(), chosen);
    combo_->DestroyWindow();
    ListEditorEndEdit();
    ListEditorGetListBox()->InsertString(0, chosen);
  }
  // Unlike Commit, it inserts nothing, so the blank row from OnNewItem is all that remains.
  void Cancel() {
    combo_->DestroyWindow();
    ListEditorEndEdit();
  }

 private:
  std::unique_ptr<CChoiceCombo> combo_;
};

BEGIN_MESSAGE_MAP(CChoiceCombo, CComboBox)
  ON_MESSAGE(WM_KILLFOCUS, OnKillFocus)
  ON_CONTROL_REFLECT(CBN_SELENDOK, OnSelEndOk)
END_MESSAGE_MAP()

LRESULT CChoiceCombo::OnKillFocus(WPARAM, LPARAM) {
  // Default lets the combo handle its own focus loss before the owner destroys it.
  Default();
  owner_.Cancel();
  return 0;
}

void CChoiceCombo::OnSelEndOk() { owner_.Commit(); }

namespace lbe = objectivetoolkit::ui;
using Texts_ = std::vector<std::string>;

constexpr DWORD kFixedFunctionsStyle = 0x346;  // edit, new, browse; New and Delete buttons
// The tests below use this style for deleting with the Delete key and for moving with the Up and
// Down buttons.
constexpr DWORD kFullStyle = 0xF7E;
constexpr DWORD kBrowseOnlyStyle = 0xF44;

// Each helper finds a list box in the modal dialog by its resource id.
HWND First(HWND modal) { return win32::ui::Find(modal, IDC_FIRST_LIST); }
HWND Second(HWND modal) { return win32::ui::Find(modal, IDC_SECOND_LIST); }
// LB_GETCURSEL gives LB_ERR (-1) when nothing is selected.
int Selected(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)); }
void Ok(HWND modal) { win32::ui::Click(win32::ui::Find(modal, IDOK)); }

class ListEditorTest : public ::testing::Test {
 protected:
  // Comparing live window counts before and after catches windows an editor makes and never
  // destroys, such as the in-place edit or a combo.
  void SetUp() override { windowsBefore_ = win32::LiveWindowCount(); }
  void TearDown() override { EXPECT_EQ(win32::LiveWindowCount(), windowsBefore_); }

  // Runs the dialog with the steps, each after the messages of the one before.
  void Run(CEditorDialog& dialog, std::initializer_list<win32::ScriptedDriver::Step> steps) {
    win32::ScriptedDriver driver;
    for (const auto& step : steps) driver.Then(step);
    // OK is appended to every script, so the dialog always closes and DoModal returns IDOK.
    driver.Then(Ok);
    win32::ScopedUiDriver installed(driver);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Finished confirms the driver ran the whole script before the dialog closed.
    EXPECT_TRUE(driver.Finished());
  }

  // The default second editor lives in the fixture, so it outlives the dialog each test builds in
  // its body.
  SECListBoxEditor plain_;
  std::size_t windowsBefore_ = 0;
};

}  // namespace

TEST_F(ListEditorTest, TheHeaderShowsTheCaptionAndTheButtonsOfTheStyle) {
  CEditorDialog dialog(kFixedFunctionsStyle, plain_, LBE_BUTTONS);
  Run(dialog, {[&](HWND modal) {
    HWND editor = lbe::EditorOf(First(modal));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(win32::GetWindowTextString(editor), "Forms:");
    EXPECT_NE(GetDlgItem(editor, LBE_ID_NEW), nullptr);
    EXPECT_NE(GetDlgItem(editor, LBE_ID_DELETE), nullptr);
    EXPECT_EQ(GetDlgItem(editor, LBE_ID_UP), nullptr) << "this style moves nothing";
    // PressButton returns false for a button the style does not create.
    EXPECT_FALSE(lbe::PressButton(First(modal), LBE_ID_DOWN));
    RECT header, list;
    GetWindowRect(editor, &header);
    GetWindowRect(First(modal), &list);
    EXPECT_EQ(header.bottom, list.top) << "the header sits on top of the list box";

    HWND second = lbe::EditorOf(Second(modal));
    for (UINT id : {LBE_ID_NEW, LBE_ID_DELETE, LBE_ID_UP, LBE_ID_DOWN}) EXPECT_NE(GetDlgItem(second, static_cast<int>(id)), nullptr);
    // The new style takes effect on the live editor at once, so style 0 leaves its header with no
    // child windows.
    plain_.SetEditorStyle(0);
    EXPECT_TRUE(win32::GetChildren(second).empty()) << "a fixed list shows no buttons";
    plain_.SetEditorStyle(LBE_BUTTONS);
    // The buttons are restored before disabling, so the false result below comes from the disabled
    // state and not from a missing button.
    plain_.EnableWindow(FALSE);
    EXPECT_FALSE(lbe::PressButton(Second(modal), LBE_ID_NEW)) << "a disabled editor's buttons are out of reach";
  }});
}

TEST_F(ListEditorTest, ANewItemIsTypedInPlaceAndAnEmptyOneIsDropped) {
  CEditorDialog dialog(kFixedFunctionsStyle, plain_, 0);
  Run(dialog, {[&](HWND modal) {
                 ASSERT_TRUE(lbe::PressButton(First(modal), LBE_ID_NEW));
                 ASSERT_NE(lbe::InPlaceEditOf(First(modal)), nullptr);
                 EXPECT_EQ(GetFocus(), lbe::InPlaceEditOf(First(modal)));
                 // While it is being typed, the new row sits at the end, at index 3.
                 EXPECT_EQ(Texts(First(modal)), (Texts_{"alpha", "beta", "gamma", ""})) << "the new item is being made";
                 EXPECT_TRUE(lbe::TypeInPlace(First(modal), "delta"));
                 EXPECT_TRUE(win32::ui::PressKey(VK_RETURN));
               },
               [&](HWND modal) {
                 EXPECT_EQ(lbe::InPlaceEditOf(First(modal)), nullptr);
                 EXPECT_EQ(Texts(First(modal)), (Texts_{"alpha", "beta", "gamma", "delta"}));
                 EXPECT_EQ(Selected(First(modal)), 3);
                 EXPECT_EQ(GetFocus(), First(modal));
                 ASSERT_TRUE(win32::ui::PressKey(VK_INSERT));
               },
               [&](HWND modal) {
                 ASSERT_NE(lbe::InPlaceEditOf(First(modal)), nullptr) << "Insert makes a new item too";
                 // Return with nothing typed drops the blank row, so no added event is logged.
                 EXPECT_TRUE(win32::ui::PressKey(VK_RETURN));
               },
               [&](HWND modal) {
                 EXPECT_EQ(Texts(First(modal)), (Texts_{"alpha", "beta", "gamma", "delta"})) << "nothing was typed";
                 lbe::PressButton(First(modal), LBE_ID_NEW);
                 lbe::TypeInPlace(First(modal), "epsilon");
                 // Escape drops even typed text; the events at the end show that only delta
                 // reached OnItemAdded.
                 win32::ui::PressKey(VK_ESCAPE);
               },
               [&](HWND modal) {
                 EXPECT_EQ(Texts(First(modal)), (Texts_{"alpha", "beta", "gamma", "delta"})) << "Escape drops it";
               }});
  EXPECT_EQ(dialog.first.events, (std::vector<std::string>{"added 3 delta"}));
}

TEST_F(ListEditorTest, AnItemEditedInPlaceIsRenamedAndMayBeRefused) {
  CEditorDialog dialog(kFixedFunctionsStyle, plain_, 0);
  // With this flag, the editor puts alpha back when its text is emptied.
  dialog.first.refuseEmptyRenames = true;
  Run(dialog, {[&](HWND modal) { ASSERT_TRUE(lbe::EditItem(First(modal), 1)); },
               [&](HWND modal) {
                 HWND edit = lbe::InPlaceEditOf(First(modal));
                 ASSERT_NE(edit, nullptr) << "a double-click edits the item";
                 EXPECT_EQ(win32::GetWindowTextString(edit), "beta");
                 lbe::TypeInPlace(First(modal), "BETA");
                 win32::ui::PressKey(VK_RETURN);
               },
               [&](HWND) { win32::ui::PressKey(VK_F2); },
               [&](HWND modal) {
                 // Return with the text unchanged logs no rename.
                 ASSERT_NE(lbe::InPlaceEditOf(First(modal)), nullptr) << "F2 edits the selected item";
                 win32::ui::PressKey(VK_RETURN);
               },
               [&](HWND modal) { lbe::EditItem(First(modal), 0); },
               [&](HWND modal) {
                 // Emptying alpha and then clicking away still reports a rename to an empty text;
                 // the recording editor refuses it, so alpha comes back.
                 lbe::TypeInPlace(First(modal), "");
                 // Clicking elsewhere ends the editing and keeps the text.
                 win32::ui::ClickListItem(First(modal), 2);
               },
               [&](HWND modal) {
                 EXPECT_EQ(lbe::InPlaceEditOf(First(modal)), nullptr);
                 EXPECT_EQ(Texts(First(modal)), (Texts_{"alpha", "BETA", "gamma"}));
               }});
  EXPECT_EQ(dialog.first.events, (std::vector<std::string>{"renamed 1 beta > BETA", "renamed 0 alpha > "}))
      << "an unchanged text is no rename";
}

TEST_F(ListEditorTest, ADeletionIsAskedFirstAndCanBeRefused) {
  CEditorDialog dialog(kFullStyle, plain_, 0);
  Run(dialog, {[&](HWND modal) {
                 win32::ui::ChooseListItem(First(modal), 1);
                 EXPECT_TRUE(lbe::PressButton(First(modal), LBE_ID_DELETE));
                 EXPECT_EQ(Texts(First(modal)), (Texts_{"alpha", "gamma"}));
                 // After index 1 of three is deleted, index 1 holds gamma and stays selected.
                 EXPECT_EQ(Selected(First(modal)), 1) << "the next item is selected";
                 dialog.first.refuseDeletion = true;
                 // The refused attempt still logs its event, so gamma's request appears twice in
                 // the events.
                 lbe::PressButton(First(modal), LBE_ID_DELETE);
                 EXPECT_EQ(Texts(First(modal)), (Texts_{"alpha", "gamma"}));
                 dialog.first.refuseDeletion = false;
                 // The focus goes to the list first so that the key press reaches it.
                 SetFocus(First(modal));
                 win32::ui::PressKey(VK_DELETE);
               },
               [&](HWND modal) { EXPECT_EQ(Texts(First(modal)), (Texts_{"alpha"})) << "this style deletes with the key"; }});
  // The button's refused request and the key's granted one are logged alike, with two items in the
  // list both times.
  EXPECT_EQ(dialog.first.events,
            (std::vector<std::string>{"deleted 1 beta of 3", "deleted 1 gamma of 2", "deleted 1 gamma of 2"}));
}

TEST_F(ListEditorTest, MovesExchangeNeighboursWithTheirDataAndStopAtTheEnds) {
  CEditorDialog dialog(kFullStyle, plain_, 0);
  Run(dialog, {[&](HWND modal) {
    HWND list = First(modal);
    // Data values 10, 20 and 30 let the test see that each value travels with its text.
    for (WPARAM i = 0; i < 3; ++i) SendMessageA(list, LB_SETITEMDATA, i, static_cast<LPARAM>(10 * (i + 1)));
    win32::ui::ChooseListItem(list, 0);
    // Up on the first item changes nothing and logs no move.
    lbe::PressButton(list, LBE_ID_UP);
    EXPECT_EQ(Texts(list), (Texts_{"alpha", "beta", "gamma"})) << "the first item stays first";
    ASSERT_TRUE(lbe::PressButton(list, LBE_ID_DOWN));
    EXPECT_EQ(Texts(list), (Texts_{"beta", "alpha", "gamma"}));
    EXPECT_EQ(Selected(list), 1) << "the selection follows the moved item";
    // The second Down starts from the last item, so only one move, from 1 to 2, is logged.
    lbe::PressButton(list, LBE_ID_DOWN);
    lbe::PressButton(list, LBE_ID_DOWN);
    EXPECT_EQ(Texts(list), (Texts_{"beta", "gamma", "alpha"})) << "the last item stays last";
    lbe::PressButton(list, LBE_ID_UP);
    EXPECT_EQ(Texts(list), (Texts_{"beta", "alpha", "gamma"}));
    std::vector<LPARAM> data;
    for (WPARAM i = 0; i < 3; ++i) data.push_back(SendMessageA(list, LB_GETITEMDATA, i, 0));
    // alpha's 10 went with it to index 1 after the final Up.
    EXPECT_EQ(data, (std::vector<LPARAM>{20, 10, 30}));
  }});
  // Only the three effective moves are logged; the moves blocked at the ends are not.
  EXPECT_EQ(dialog.first.events,
            (std::vector<std::string>{"moved 0>1 alpha down", "moved 1>2 alpha down", "moved 2>1 alpha up"}));
}

TEST_F(ListEditorTest, BrowsingMakesTheItemsWhereNothingIsEditedInPlace) {
  CEditorDialog dialog(kBrowseOnlyStyle, plain_, 0);
  // The browse function inserts its item at the top itself; with this style, New calls it instead
  // of opening an in-place edit.
  dialog.first.browse = [&] {
    dialog.first.ListEditorGetListBox()->InsertString(0, "browsed");
    return 1;
  };
  Run(dialog, {[&](HWND modal) {
    ASSERT_TRUE(lbe::PressButton(First(modal), LBE_ID_NEW));
    EXPECT_EQ(lbe::InPlaceEditOf(First(modal)), nullptr);
    EXPECT_EQ(Texts(First(modal)), (Texts_{"browsed", "alpha", "beta", "gamma"}));
    SetFocus(First(modal));
    // F2 opens nothing here, so no in-place edit appears.
    win32::ui::PressKey(VK_F2);
  },
  [&](HWND modal) { EXPECT_EQ(lbe::InPlaceEditOf(First(modal)), nullptr) << "no item is edited in place"; }});
  EXPECT_EQ(dialog.first.events, (std::vector<std::string>{"browse"}));
}

TEST_F(ListEditorTest, BrowsingFromTheEditEndsItAndForgetsTheNewItem) {
  CEditorDialog dialog(kFullStyle, plain_, 0);
  dialog.first.browse = [&] {
    // The browse ends the edit, inserts at the top, then calls ResetPendingItem, after which the
    // list holds no blank row from the New press.
    dialog.first.ListEditorEndEdit();
    dialog.first.ListEditorGetListBox()->InsertString(0, "chosen");
    dialog.first.ResetPendingItem();
    return 1;
  };
  Run(dialog, {[&](HWND modal) {
    lbe::PressButton(First(modal), LBE_ID_NEW);
    ASSERT_TRUE(lbe::Browse(First(modal)));
    EXPECT_EQ(lbe::InPlaceEditOf(First(modal)), nullptr);
    EXPECT_EQ(Texts(First(modal)), (Texts_{"chosen", "alpha", "beta", "gamma"}));
  }});
  // Only the browse is logged, because the new item that was begun is never added.
  EXPECT_EQ(dialog.first.events, (std::vector<std::string>{"browse"}));
}

TEST(ListEditorChoice, AComboInsideTheEditChoosesTheNewItemOrIsDroppedWithTheFocus) {
  CChoiceEditor choosing;
  // The first editor gets style 0; the choosing editor is the second list, which starts empty.
  CEditorDialog dialog(0, choosing, 0xF7E);
  win32::ScriptedDriver driver;
  driver
      .Then([&](HWND modal) {
        ASSERT_TRUE(lbe::PressButton(Second(modal), LBE_ID_NEW));
        HWND edit = lbe::InPlaceEditOf(Second(modal));
        ASSERT_NE(edit, nullptr);
        // 12 is the id CChoiceEditor gave the combo.
        HWND combo = win32::ui::Find(Second(modal), 12);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(GetParent(combo), edit);
        EXPECT_EQ(GetFocus(), combo);
        // Index 1 is Partition B, set by OnNewItem.
        EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1) << "the second candidate is offered";
        RECT field;
        GetClientRect(edit, &field);
        EXPECT_EQ(SendMessageA(combo, CB_GETHORIZONTALEXTENT, 0, 0), field.right);
        // The choice sends CBN_SELENDOK, which reaches OnSelEndOk by reflection and commits.
        EXPECT_TRUE(win32::ui::ChooseComboItem(combo, "Partition C"));
        // The combo is already gone when ChooseComboItem returns, because Commit destroyed it
        // during the notification.
        EXPECT_FALSE(IsWindow(combo));
        EXPECT_EQ(lbe::InPlaceEditOf(Second(modal)), nullptr);
        EXPECT_EQ(Texts(Second(modal)), (Texts_{"Partition C", ""}));
        lbe::PressButton(Second(modal), LBE_ID_NEW);
        // Clicking the other list takes the focus from the new combo, so Cancel runs and leaves
        // another blank row at the top.
        win32::ui::ClickListItem(First(modal), 0);
      })
      .Then([&](HWND modal) {
        EXPECT_EQ(win32::ui::Find(Second(modal), 12), nullptr) << "the choice went with the focus";
        EXPECT_EQ(lbe::InPlaceEditOf(Second(modal)), nullptr);
        // The second blank row went in at index 0 and pushed the earlier items down.
        EXPECT_EQ(Texts(Second(modal)), (Texts_{"", "Partition C", ""}));
        Ok(modal);
      });
  win32::ScopedUiDriver installed(driver);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Commit and Cancel insert straight into the list box, so none of the recorded notifications
  // fires.
  EXPECT_TRUE(choosing.events.empty()) << "the editing itself changed no text";
}
