/*
 * Implements the list-box editor by subclassing the dialog's list box and creating a header window
 * above it. Keys reach ListEditorPreTranslateMessage through the PreTranslateMessage overrides of
 * the list-box hook and the in-place edit; double-clicks and browse clicks arrive through the
 * hook's message map, and header buttons through the editor's own. editIndex_ and editingNewItem_
 * hold the editing state that FinishEdit turns into a deletion, a replaced item or nothing.
 * Changing an item's text or place deletes and reinserts it, carrying its item data along.
 */
#include <objectivetoolkit/listboxeditor.h>

#include <win32/styles.h>

#include <algorithm>
#include <iterator>

namespace {

// Registered and used as the header's class; the UI driver finds editors by this class name.
constexpr char kEditorClass[] = "SECListBoxEditor";
constexpr int kButtonSize = 16;
constexpr int kBrowseWidth = 20;

// A window's rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND hwnd) {
  RECT place;
  RECT parent;
  ::GetWindowRect(hwnd, &place);
  ::GetWindowRect(::GetParent(hwnd), &parent);
  return RECT{place.left - parent.left, place.top - parent.top, place.right - parent.left, place.bottom - parent.top};
}

bool IsWithin(HWND outer, HWND hwnd) { return outer && (hwnd == outer || win32::IsDescendant(outer, hwnd)); }

}  // namespace

// The editor's hold on the list box: it sees the list box's messages first.
class SECListBoxEditor::ListBoxHook : public CListBox {
 public:
  explicit ListBoxHook(SECListBoxEditor& editor) : editor_(editor) {}

  BOOL PreTranslateMessage(MSG* msg) override {
    // Only messages aimed at the list box itself go to the editor, not those of the in-place edit
    // parented to it.
    return msg->hwnd == m_hWnd ? editor_.PreTranslateMessage(msg) : FALSE;
  }

 private:
  // The list box selects the item and tells its parent first.
  LRESULT OnDoubleClick(WPARAM, LPARAM) {
    Default();
    if ((editor_.style_ & LBE_EDIT) && GetCurSel() >= 0) editor_.EditItem(GetCurSel());
    return 0;
  }
  // The browse button is a child of the list box, so its click arrives here rather than at the
  // editor.
  void OnBrowseClicked() { editor_.OnBrowse(); }

  SECListBoxEditor& editor_;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SECListBoxEditor::ListBoxHook, CListBox)
  ON_MESSAGE(WM_LBUTTONDBLCLK, OnDoubleClick)
  ON_BN_CLICKED(LBE_ID_BROWSE, OnBrowseClicked)
END_MESSAGE_MAP()

// The edit over the item being edited. Losing the focus to a window outside
// it ends the editing, keeping what was typed.
class SECListBoxEditor::InPlaceEdit : public CEdit {
 public:
  explicit InPlaceEdit(SECListBoxEditor& editor) : editor_(editor) {}

  BOOL PreTranslateMessage(MSG* msg) override {
    // Keys in the edit, or in windows its owner placed inside it, reach the editor, where Enter
    // and Escape end the editing.
    return IsWithin(m_hWnd, msg->hwnd) ? editor_.PreTranslateMessage(msg) : FALSE;
  }

 private:
  LRESULT OnKillFocus(WPARAM gaining, LPARAM) {
    Default();
    auto next = reinterpret_cast<HWND>(gaining);
    // Focus moving into the edit's own children or onto the browse button keeps the editing open,
    // so browsing can still read and replace the typed text.
    if (!IsWithin(m_hWnd, next) && next != editor_.browseButton_.m_hWnd) editor_.ListEditorEndEdit();
    return 0;
  }

  SECListBoxEditor& editor_;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SECListBoxEditor::InPlaceEdit, CEdit)
  ON_MESSAGE(WM_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(SECListBoxEditor, CWnd)

BEGIN_MESSAGE_MAP(SECListBoxEditor, CWnd)
  ON_BN_CLICKED(LBE_ID_NEW, OnNewClicked)
  ON_BN_CLICKED(LBE_ID_DELETE, OnDeleteClicked)
  ON_BN_CLICKED(LBE_ID_UP, OnUpClicked)
  ON_BN_CLICKED(LBE_ID_DOWN, OnDownClicked)
END_MESSAGE_MAP()

SECListBoxEditor::SECListBoxEditor()
    : listBox_(std::make_unique<ListBoxHook>(*this)), edit_(std::make_unique<InPlaceEdit>(*this)) {}

SECListBoxEditor::~SECListBoxEditor() = default;

BOOL SECListBoxEditor::ListEditorInitialize(CWnd* parent, UINT listBoxId, DWORD style) {
  if (m_hWnd || !parent) return FALSE;
  HWND list = ::GetDlgItem(parent->m_hWnd, static_cast<int>(listBoxId));
  if (!list || win32::GetClassNameString(list) != "ListBox") return FALSE;
  win32::RegisterPlainClass(kEditorClass);
  RECT place = PlaceInParent(list);
  RECT header{place.left, place.top, place.right, place.top + LBE_HEADER_HEIGHT};
  if (!CreateEx(0, kEditorClass, "", WS_CHILD | WS_VISIBLE, header, parent, 0)) return FALSE;
  // The driver finds the editor of a list box through this.
  SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(list));
  listBox_->SubclassWindow(list);
  // The list box gives up its top LBE_HEADER_HEIGHT pixels: one spanning 100 to 200 becomes a
  // header from 100 to 118 and a list from 118 to 200, and one shorter than the header gets height
  // 0.
  listBox_->MoveWindow(place.left, header.bottom, place.right - place.left,
                       std::max<LONG>(0, place.bottom - header.bottom));
  // Set before CreateButtons, which reads the button flags from style_.
  style_ = style;
  CreateButtons();
  return TRUE;
}

CListBox* SECListBoxEditor::ListEditorGetListBox() { return listBox_->m_hWnd ? listBox_.get() : nullptr; }

void SECListBoxEditor::SetEditorStyle(DWORD style) {
  style_ = style;
  if (m_hWnd) CreateButtons();
}

void SECListBoxEditor::CreateButtons() {
  // Removing every existing child first lets a style change rebuild the row without stacking
  // buttons.
  for (HWND button : win32::GetChildren(m_hWnd)) ::DestroyWindow(button);
  struct Command {
    DWORD flag;
    UINT id;
    const char* text;
  };
  static constexpr Command kCommands[] = {{LBE_NEWBUTTON, LBE_ID_NEW, "New"},
                                          {LBE_DELETEBUTTON, LBE_ID_DELETE, "Delete"},
                                          {LBE_UPBUTTON, LBE_ID_UP, "Up"},
                                          {LBE_DOWNBUTTON, LBE_ID_DOWN, "Down"}};
  RECT client;
  GetClientRect(&client);
  int x = client.right;
  // Walking backwards places the buttons right to left, so the present ones keep the order New,
  // Delete, Up, Down: with all four in a 200-pixel header, Down sits at 184 and New at 136.
  for (auto command = std::rbegin(kCommands); command != std::rend(kCommands); ++command) {
    if (!(style_ & command->flag)) continue;
    x -= kButtonSize;
    CreateWindowExA(0, "Button", command->text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 1, kButtonSize, kButtonSize,
                    m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(command->id)), nullptr, nullptr);
  }
}

BOOL SECListBoxEditor::EditItem(int index) {
  // Ending an edit first can drop an empty new item, so the range check sees the list as it is
  // afterwards.
  ListEditorEndEdit();
  if (!listBox_->m_hWnd || index < 0 || index >= listBox_->GetCount()) return FALSE;
  StartEdit(index, false);
  return TRUE;
}

BOOL SECListBoxEditor::EditNewItem(int index) {
  ListEditorEndEdit();
  if (!listBox_->m_hWnd || index < 0 || index >= listBox_->GetCount()) return FALSE;
  StartEdit(index, true);
  return TRUE;
}

CEdit* SECListBoxEditor::GetEditControl() { return IsEditing() ? edit_.get() : nullptr; }

void SECListBoxEditor::StartEdit(int index, bool newItem) {
  CListBox& list = *listBox_;
  list.SetCurSel(index);
  list.GetText(index, textBeforeEdit_);
  RECT item;
  list.GetItemRect(index, &item);
  bool browse = OffersBrowse() != FALSE;
  RECT field{item.left, item.top, item.right - (browse ? kBrowseWidth : 0), item.bottom};
  // The edit covers the item's rectangle inside the list box, narrowed by kBrowseWidth when there
  // is a browse button, and starts with the item's text.
  edit_->CreateEx(0, "Edit", textBeforeEdit_, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, field, &list,
                  LBE_ID_EDIT);
  edit_->SetFont(list.GetFont(), FALSE);
  if (browse) {
    RECT button{field.right, item.top, item.right, item.bottom};
    browseButton_.CreateEx(0, "Button", "...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, button, &list, LBE_ID_BROWSE);
  }
  editIndex_ = index;
  editingNewItem_ = newItem;
  edit_->SetFocus();
  edit_->SetSel(0, -1);
}

void SECListBoxEditor::ListEditorEndEdit() { FinishEdit(true); }

void SECListBoxEditor::ResetPendingItem() {
  if (editingNewItem_) FinishEdit(false);
}

void SECListBoxEditor::FinishEdit(bool keep) {
  if (!IsEditing()) return;
  CString text;
  edit_->GetWindowText(text);
  const int index = editIndex_;
  const bool newItem = editingNewItem_;
  const CString before = textBeforeEdit_;
  // Cleared before the windows go: destroying the focused edit sends it WM_KILLFOCUS, and the
  // ListEditorEndEdit call that follows then returns at once instead of finishing a second time.
  editIndex_ = -1;
  editingNewItem_ = false;
  const bool hadFocus = IsWithin(edit_->m_hWnd, ::GetFocus()) || ::GetFocus() == browseButton_.m_hWnd;
  browseButton_.DestroyWindow();
  edit_->DestroyWindow();
  // Focus returns to the list box only when the editing held it, so a click that moved the focus
  // elsewhere keeps it there.
  if (hadFocus) listBox_->SetFocus();

  if (newItem && (!keep || text.IsEmpty())) {
    listBox_->DeleteString(static_cast<UINT>(index));
    return;
  }
  // Dropped edits and unchanged existing items report nothing: retyping "a" over "a" calls no
  // notification.
  if (!keep || (!newItem && text == before)) return;
  ReplaceText(index, text);
  if (newItem)
    OnItemAdded(index, text);
  else
    OnItemRenamed(index, before, text);
}

void SECListBoxEditor::ReplaceText(int index, const CString& text) {
  CListBox& list = *listBox_;
  const bool selected = list.GetCurSel() == index;
  // The text is changed by deleting and reinserting the item at the same index; its data is saved
  // and zeroed before the delete and put back afterward.
  DWORD_PTR data = list.GetItemData(index);
  list.SetItemData(index, 0);  // the data stays, unannounced
  list.DeleteString(static_cast<UINT>(index));
  list.InsertString(index, text);
  list.SetItemData(index, data);
  // Deleting cleared the selection, which is restored only if it was on this item.
  if (selected) list.SetCurSel(index);
}

BOOL SECListBoxEditor::RemoveCurrentItem(BOOL notify) {
  // Any edit ends first; an empty new item being edited is removed, which can change the
  // selection.
  ListEditorEndEdit();
  CListBox& list = *listBox_;
  int index = list.m_hWnd ? list.GetCurSel() : -1;
  if (index < 0) return FALSE;
  CString text;
  list.GetText(index, text);
  if (notify && !OnItemDeleted(index, text)) return FALSE;
  list.DeleteString(static_cast<UINT>(index));
  // The selection stays at the same index or moves to the new last item: deleting index 4 of 5
  // selects 3, and an emptied list has no selection.
  if (list.GetCount() > 0) list.SetCurSel(std::min(index, list.GetCount() - 1));
  return TRUE;
}

BOOL SECListBoxEditor::PreTranslateMessage(MSG* msg) { return ListEditorPreTranslateMessage(msg); }

BOOL SECListBoxEditor::ListEditorPreTranslateMessage(MSG* msg) {
  // Only key presses are handled, and none while the header window is disabled.
  if (msg->message != WM_KEYDOWN || !IsWindowEnabled()) return FALSE;
  if (IsEditing() && IsWithin(edit_->m_hWnd, msg->hwnd)) {
    if (msg->wParam != VK_RETURN && msg->wParam != VK_ESCAPE) return FALSE;
    FinishEdit(msg->wParam == VK_RETURN);
    return TRUE;
  }
  if (msg->hwnd != listBox_->m_hWnd) return FALSE;
  // Insert and Delete are consumed whenever their style flag is set, whatever the command then
  // does.
  if (msg->wParam == VK_INSERT && (style_ & LBE_NEW)) {
    OnNewItem();
    return TRUE;
  }
  if (msg->wParam == VK_DELETE && (style_ & LBE_DELETEKEY)) {
    RemoveCurrentItem(TRUE);
    return TRUE;
  }
  // F2 is consumed only when editing starts, so with no selection it reaches the list box.
  if (msg->wParam == VK_F2 && (style_ & LBE_EDIT)) return EditItem(listBox_->GetCurSel());
  return FALSE;
}

BOOL SECListBoxEditor::OnNewItem() {
  ListEditorEndEdit();
  if (!listBox_->m_hWnd) return FALSE;
  // Without LBE_EDIT an item can only come from browsing; the command still answers TRUE when no
  // browsing is offered.
  if (!(style_ & LBE_EDIT)) {
    if (OffersBrowse()) OnBrowse();
    return TRUE;
  }
  // An empty item is appended at the end and edited as new; InsertString answers its index.
  StartEdit(listBox_->InsertString(-1, ""), true);
  return TRUE;
}

int SECListBoxEditor::OnBrowse() { return 0; }

int SECListBoxEditor::MoveItemUp() { return ListEditorMoveItemUp(); }
int SECListBoxEditor::MoveItemDown() { return ListEditorMoveItemDown(); }

// Needs lower to be at least 1: moving index 3 up takes it out and inserts it at 2, pushing the
// old item 2 to 3, with the item data saved, zeroed and restored as in ReplaceText.
void SECListBoxEditor::LiftItem(int lower) {
  CListBox& list = *listBox_;
  CString text;
  list.GetText(lower, text);
  DWORD_PTR data = list.GetItemData(lower);
  list.SetItemData(lower, 0);  // the data moves along, unannounced
  list.DeleteString(static_cast<UINT>(lower));
  list.InsertString(lower - 1, text);
  list.SetItemData(lower - 1, data);
}

// Both moves take the lower of the two items out and put it back one place
// up, so the item data travels with its item.
int SECListBoxEditor::ListEditorMoveItemUp() {
  ListEditorEndEdit();
  int selected = listBox_->m_hWnd ? listBox_->GetCurSel() : -1;
  if (selected <= 0) return 0;
  CString text;
  listBox_->GetText(selected, text);
  LiftItem(selected);
  listBox_->SetCurSel(selected - 1);
  OnItemMoved(selected, selected - 1, text, TRUE);
  return 1;
}

int SECListBoxEditor::ListEditorMoveItemDown() {
  ListEditorEndEdit();
  int selected = listBox_->m_hWnd ? listBox_->GetCurSel() : -1;
  if (selected < 0 || selected + 1 >= listBox_->GetCount()) return 0;
  CString text;
  listBox_->GetText(selected, text);
  // Moving down lifts the item below: with item 2 selected among five, item 3 goes to 2 and the
  // selection follows the moved item to 3.
  LiftItem(selected + 1);
  listBox_->SetCurSel(selected + 1);
  OnItemMoved(selected, selected + 1, text, FALSE);
  return 1;
}

void SECListBoxEditor::OnItemRenamed(int index, const CString& oldText, const CString& newText) {
  ListEditorOnItemRenamed(index, oldText, newText);
}
void SECListBoxEditor::OnItemAdded(int index, const CString& text) { ListEditorOnItemAdded(index, text); }
void SECListBoxEditor::OnItemMoved(int oldIndex, int newIndex, const CString& text, BOOL movedUp) {
  ListEditorOnItemMoved(oldIndex, newIndex, text, movedUp);
}
BOOL SECListBoxEditor::OnItemDeleted(int index, const CString& text) { return ListEditorOnItemDeleted(index, text); }

// The kit's handlers only select the item concerned and allow every deletion.
void SECListBoxEditor::ListEditorOnItemRenamed(int index, const CString&, const CString&) { listBox_->SetCurSel(index); }
void SECListBoxEditor::ListEditorOnItemAdded(int index, const CString&) { listBox_->SetCurSel(index); }
void SECListBoxEditor::ListEditorOnItemMoved(int, int newIndex, const CString&, BOOL) { listBox_->SetCurSel(newIndex); }
BOOL SECListBoxEditor::ListEditorOnItemDeleted(int, const CString&) { return TRUE; }

BOOL SECListBoxEditor::OffersBrowse() const { return (style_ & LBE_BROWSE) ? TRUE : FALSE; }

HWND SECListBoxEditor::OwnerWindow() const { return ::GetParent(m_hWnd); }

// The buttons call the virtual commands, so overrides apply to button clicks too.
void SECListBoxEditor::OnNewClicked() { OnNewItem(); }
void SECListBoxEditor::OnDeleteClicked() { RemoveCurrentItem(TRUE); }
void SECListBoxEditor::OnUpClicked() { MoveItemUp(); }
void SECListBoxEditor::OnDownClicked() { MoveItemDown(); }
