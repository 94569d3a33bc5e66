#pragma once
// The control kit's list-box editor: an editable list on a dialog's list box.
//
// The editor puts a header above the list box (its window text as caption,
// and the command buttons its style asks for) and takes the list box's
// messages first. The user adds an item (New button, Insert key), edits one
// in place (double-click, F2; Enter keeps, Escape drops the typing), deletes
// one (Delete button or key) and moves one (Up and Down buttons). Each change
// is first made in the list box and then reported through a virtual
// notification, which an owner overrides to check it, undo it or pass it on
// to the kit's own handling (the ListEditor... operations). A deletion is
// asked before it happens: an OnItemDeleted that answers FALSE keeps the
// item.
#include <mfc/afxwin.h>

#include <memory>

// Style flags.
constexpr DWORD LBE_EDIT = 0x0002;          // items are edited in place (double-click, F2)
constexpr DWORD LBE_NEW = 0x0004;           // the Insert key makes a new item
constexpr DWORD LBE_DELETEKEY = 0x0008;     // the Delete key deletes the selected item
constexpr DWORD LBE_BROWSE = 0x0040;        // the in-place edit has a browse button; without
                                            // LBE_EDIT a new item comes from browsing alone
constexpr DWORD LBE_NEWBUTTON = 0x0100;
constexpr DWORD LBE_DELETEBUTTON = 0x0200;
constexpr DWORD LBE_UPBUTTON = 0x0400;
constexpr DWORD LBE_DOWNBUTTON = 0x0800;
constexpr DWORD LBE_BUTTONS = 0x0F00;

// Control ids: the header's buttons, and the in-place edit with its browse
// button (children of the list box while an item is edited).
constexpr UINT LBE_ID_NEW = 0xE201;
constexpr UINT LBE_ID_DELETE = 0xE202;
constexpr UINT LBE_ID_UP = 0xE203;
constexpr UINT LBE_ID_DOWN = 0xE204;
constexpr UINT LBE_ID_EDIT = 0xE205;
constexpr UINT LBE_ID_BROWSE = 0xE206;

// The header's height in pixels; the list box gives it up.
constexpr int LBE_HEADER_HEIGHT = 18;

class SECListBoxEditor : public CWnd {
  DECLARE_DYNAMIC(SECListBoxEditor)
 public:
  SECListBoxEditor();
  ~SECListBoxEditor() override;

  // Attaches to the list box `listBoxId` of `parent`; FALSE when there is no
  // such list box or the editor is attached already.
  BOOL ListEditorInitialize(CWnd* parent, UINT listBoxId, DWORD style);
  CListBox* ListEditorGetListBox();
  DWORD GetEditorStyle() const { return style_; }
  // Shows the buttons of the new style (LBE_BUTTONS) at once.
  void SetEditorStyle(DWORD style);

  // In-place editing of an existing item; ends any editing under way first.
  BOOL EditItem(int index);
  // In-place editing of an item the owner has just inserted: ended empty
  // or dropped, the item leaves the list unannounced, as a new one does.
  BOOL EditNewItem(int index);
  BOOL IsEditing() const { return editIndex_ >= 0; }
  // The in-place edit while an item is edited, else null. Its owner may put
  // windows of its own inside it.
  CEdit* GetEditControl();
  // Ends the editing and keeps what was typed (reported as an added or
  // renamed item); an empty new item is dropped unannounced.
  void ListEditorEndEdit();
  // Forgets a new item still being made: it leaves the list unannounced.
  void ResetPendingItem();
  // Deletes the selected item; `notify` asks OnItemDeleted first.
  BOOL RemoveCurrentItem(BOOL notify);

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL ListEditorPreTranslateMessage(MSG* msg);

  // The user's commands; each answers whether it did something.
  virtual BOOL OnNewItem();
  virtual int OnBrowse();
  virtual int MoveItemUp();
  virtual int MoveItemDown();
  int ListEditorMoveItemUp();
  int ListEditorMoveItemDown();

  // Notifications, after the list box changed (OnItemDeleted: before).
  virtual void OnItemRenamed(int index, const CString& oldText, const CString& newText);
  virtual void OnItemAdded(int index, const CString& text);
  virtual void OnItemMoved(int oldIndex, int newIndex, const CString& text, BOOL movedUp);
  virtual BOOL OnItemDeleted(int index, const CString& text);
  // The kit's own handling: the item concerned becomes the selected one; a
  // deletion is allowed.
  void ListEditorOnItemRenamed(int index, const CString& oldText, const CString& newText);
  void ListEditorOnItemAdded(int index, const CString& text);
  void ListEditorOnItemMoved(int oldIndex, int newIndex, const CString& text, BOOL movedUp);
  BOOL ListEditorOnItemDeleted(int index, const CString& text);

 protected:
  // Whether the in-place edit offers browsing; the file editor always does.
  virtual BOOL OffersBrowse() const;
  // The window that owns message boxes and dialogs the editor opens.
  HWND OwnerWindow() const;

 private:
  class ListBoxHook;
  class InPlaceEdit;

  void StartEdit(int index, bool newItem);
  void FinishEdit(bool keep);
  void CreateButtons();
  void OnNewClicked();
  void OnDeleteClicked();
  void OnUpClicked();
  void OnDownClicked();
  // Moves the item at `lower` one place up, carrying its data along unannounced.
  void LiftItem(int lower);
  void ReplaceText(int index, const CString& text);

  DWORD style_ = 0;
  std::unique_ptr<ListBoxHook> listBox_;
  std::unique_ptr<InPlaceEdit> edit_;
  CButton browseButton_;
  int editIndex_ = -1;
  bool editingNewItem_ = false;
  CString textBeforeEdit_;

  DECLARE_MESSAGE_MAP()
};
