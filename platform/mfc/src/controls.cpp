/*
 * Wraps the standard Win32 controls: each method packs its arguments into a control message, sends
 * it to m_hWnd, and casts the answer back to the caller's type. Owner-draw messages that a parent
 * reflects reach DrawItem, MeasureItem and CompareItem through RunOwnerDraw, which each
 * OnChildNotify tries before falling back to CWnd. Tree items are read and written through a
 * TVITEMA whose mask names the one field in play. List and combo texts of unknown length go
 * through ItemText, which asks for the length before the text.
 */
#include <mfc/controls.h>

#include <cstddef>
#include <string>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {
// Runs the control's owner-draw operation for a message its parent reflected;
// false for other messages.
template <class Control>
bool RunOwnerDraw(Control& control, UINT message, LPARAM lParam, LRESULT* result) {
  // Every handled message answers TRUE except WM_COMPAREITEM, which replaces it with the control's
  // ordering value.
  LRESULT answer = TRUE;
  if (message == WM_DRAWITEM) {
    control.DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
  } else if constexpr (requires { control.MeasureItem(nullptr); }) {
    if (message == WM_MEASUREITEM)
      control.MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    else if (message == WM_COMPAREITEM)
      answer = control.CompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));
    else
      return false;
  } else {
    // False leaves the message to the caller's fallback in OnChildNotify.
    return false;
  }
  // The result pointer may be null; the message still counts as handled.
  if (result) *result = answer;
  return true;
}
}  // namespace

// Draws nothing, yet the reflected WM_DRAWITEM still counts as handled, so it is not passed on to
// CWnd::OnChildNotify.
void CButton::DrawItem(DRAWITEMSTRUCT*) {}
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The || short-circuits: CWnd::OnChildNotify runs only for messages RunOwnerDraw did not handle.
  return RunOwnerDraw(*this, message, lParam, result) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

void CComboBox::DrawItem(DRAWITEMSTRUCT*) {}
void CComboBox::MeasureItem(MEASUREITEMSTRUCT*) {}
// Returning 0 tells the control that every pair of items compares equal.
int CComboBox::CompareItem(COMPAREITEMSTRUCT*) { return 0; }
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return RunOwnerDraw(*this, message, lParam, result) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

void CListBox::DrawItem(DRAWITEMSTRUCT*) {}
void CListBox::MeasureItem(MEASUREITEMSTRUCT*) {}
int CListBox::CompareItem(COMPAREITEMSTRUCT*) { return 0; }
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return RunOwnerDraw(*this, message, lParam, result) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

// The answer is BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE, that is 0, 1 or 2.
int CButton::GetCheck() const { return static_cast<int>(SendMessageA(m_hWnd, BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }

void CEdit::SetLimitText(UINT maximum) { SendMessage(EM_LIMITTEXT, maximum); }
BOOL CEdit::SetReadOnly(BOOL readOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly))); }
// Start goes in wParam and end in lParam; (0, -1) selects all of the text, as CDataExchange::Fail
// does.
void CEdit::SetSel(int start, int end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
// TRUE in wParam lets the user undo the replacement.
void CEdit::ReplaceSel(LPCSTR text) { SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text)); }

namespace {
// The LRESULT is reinterpreted as Result, which is how the tree's item handles come back from
// SendMessageA.
template <class Result>
Result Ask(HWND tree, UINT message, WPARAM wParam, LPARAM lParam) {
  return reinterpret_cast<Result>(SendMessageA(tree, message, wParam, lParam));
}
}  // namespace

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCTA* insert) {
  return Ask<HTREEITEM>(m_hWnd, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(insert));
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM insertAfter) {
  // Only the parent, the insert position and the text are filled; TVIF_TEXT tells the control to
  // read no other item field.
  TVINSERTSTRUCTA insert;
  insert.hParent = parent;
  insert.hInsertAfter = insertAfter;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<LPSTR>(text);
  // The struct overload sends TVM_INSERTITEMA and returns the new item, or null when the control
  // refuses it.
  return InsertItem(&insert);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
}

// Deleting TVI_ROOT removes every item of the tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }

UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessageA(m_hWnd, TVM_GETCOUNT, 0, 0)); }

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  // Zeroed so a failed TVM_GETITEMA still yields an empty string; a text of 1024 characters or
  // more comes back truncated to fit.
  char buffer[1024] = {};
  TVITEMA request;
  request.mask = TVIF_TEXT;
  request.hItem = item;
  request.pszText = buffer;
  // For char, sizeof equals the capacity in characters: 1024, the terminating NUL included.
  request.cchTextMax = sizeof buffer;
  SendMessageA(m_hWnd, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request));
  return CString(buffer);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text) {
  TVITEMA request;
  request.mask = TVIF_TEXT;
  request.hItem = item;
  request.pszText = const_cast<LPSTR>(text);
  return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&request)));
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEMA request;
  // TVIF_PARAM makes the control fill only lParam, the value stored by SetItemData.
  request.mask = TVIF_PARAM;
  request.hItem = item;
  SendMessageA(m_hWnd, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request));
  return static_cast<DWORD_PTR>(request.lParam);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  TVITEMA request;
  request.mask = TVIF_PARAM;
  request.hItem = item;
  request.lParam = static_cast<LPARAM>(data);
  return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&request)));
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT stateMask) const {
  TVITEMA request;
  request.mask = TVIF_STATE;
  request.hItem = item;
  request.stateMask = stateMask;
  SendMessageA(m_hWnd, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request));
  // Masking the answer keeps only the bits asked for: with stateMask TVIS_SELECTED the result is
  // either 0 or TVIS_SELECTED.
  return request.state & stateMask;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  // The TVGN code in wParam picks the relation and the item in lParam is its starting point; the
  // helpers below differ only in that code, and those needing no start pass null.
  return Ask<HTREEITEM>(m_hWnd, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item));
}

HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
// Reports children by asking for the first child, so only children actually inserted count.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) ? TRUE : FALSE; }

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  // TVGN_CARET makes the item the selection, the same one GetSelectedItem reads back.
  return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)));
}

// code is a TVE_ value such as TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE.
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  return static_cast<BOOL>(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
}

namespace {
// Narrows the LRESULT to int; the list and combo messages answer indexes, counts and error codes
// such as CB_ERR and LB_ERR, both -1.
int AskInt(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return static_cast<int>(SendMessageA(window, message, wParam, lParam));
}
LPARAM TextParam(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }

// The text of a list item, asked with the control's length and text
// messages; empty for an index outside the list (both answer -1 then).
CString ItemText(HWND control, UINT lengthMessage, UINT textMessage, int index) {
  int length = AskInt(control, lengthMessage, static_cast<WPARAM>(index));
  if (length < 0) return CString();
  // One extra byte for the NUL the text message writes: a length of 5 gives a 6-byte buffer.
  std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
  AskInt(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  // c_str stops at the first NUL, so the CString holds just the item text.
  return CString(buffer.c_str());
}
}  // namespace

// Returns the new item's zero-based index, which in a sorted combo box is where sorting placed it,
// or CB_ERR or CB_ERRSPACE.
int CComboBox::AddString(LPCSTR text) { return AskInt(m_hWnd, CB_ADDSTRING, 0, TextParam(text)); }
// An index of -1 appends at the end, and the item is not sorted into place.
int CComboBox::InsertString(int index, LPCSTR text) {
  return AskInt(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(index), TextParam(text));
}
// Answers the number of items left, or CB_ERR for an index outside the list.
int CComboBox::DeleteString(UINT index) { return AskInt(m_hWnd, CB_DELETESTRING, index); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return AskInt(m_hWnd, CB_GETCOUNT); }
// CB_ERR (-1) when nothing is selected.
int CComboBox::GetCurSel() const { return AskInt(m_hWnd, CB_GETCURSEL); }
// Passing -1 clears the selection, and the answer is then CB_ERR as well.
int CComboBox::SetCurSel(int index) { return AskInt(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index)); }
// The caller's buffer must hold GetLBTextLen(index) + 1 characters.
int CComboBox::GetLBText(int index, LPSTR text) const {
  return AskInt(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
}
// Unlike the raw overload, sizes its own buffer through ItemText, and an index outside the list
// gives an empty string.
void CComboBox::GetLBText(int index, CString& text) const { text = ItemText(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }
int CComboBox::GetLBTextLen(int index) const { return AskInt(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index)); }
DWORD_PTR CComboBox::GetItemData(int index) const {
  // Sent with SendMessageA rather than AskInt so the whole pointer-sized value comes back; AskInt
  // would narrow it to int.
  return static_cast<DWORD_PTR>(SendMessageA(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return AskInt(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}
// Case-insensitive prefix search starting after startAfter and wrapping to the top; -1 searches
// the whole list from the first item.
int CComboBox::FindString(int startAfter, LPCSTR prefix) const {
  return AskInt(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(startAfter), TextParam(prefix));
}
// Same start and wrap rules, but the whole text must match, still ignoring case.
int CComboBox::FindStringExact(int startAfter, LPCSTR text) const {
  return AskInt(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), TextParam(text));
}
// Selects the first prefix match and returns its index; with no match the selection is left
// unchanged and the answer is CB_ERR.
int CComboBox::SelectString(int startAfter, LPCSTR prefix) {
  return AskInt(m_hWnd, CB_SELECTSTRING, static_cast<WPARAM>(startAfter), TextParam(prefix));
}
// In pixels; the list scrolls sideways only if it has a horizontal scroll bar.
void CComboBox::SetHorizontalExtent(UINT extent) { SendMessage(CB_SETHORIZONTALEXTENT, extent); }
UINT CComboBox::GetHorizontalExtent() const { return static_cast<UINT>(AskInt(m_hWnd, CB_GETHORIZONTALEXTENT)); }
// Index -1 asks for the height of the selection field instead of a list item.
int CComboBox::GetItemHeight(int index) const { return AskInt(m_hWnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(index)); }
int CComboBox::SetItemHeight(int index, UINT height) {
  return AskInt(m_hWnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(index), static_cast<LPARAM>(height));
}

// The list box methods mirror the combo box ones message for message, with LB_ codes and LB_ERR
// (-1) on failure.
int CListBox::AddString(LPCSTR text) { return AskInt(m_hWnd, LB_ADDSTRING, 0, TextParam(text)); }
int CListBox::InsertString(int index, LPCSTR text) {
  return AskInt(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(index), TextParam(text));
}
int CListBox::DeleteString(UINT index) { return AskInt(m_hWnd, LB_DELETESTRING, index); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return AskInt(m_hWnd, LB_GETCOUNT); }
int CListBox::GetCurSel() const { return AskInt(m_hWnd, LB_GETCURSEL); }
int CListBox::SetCurSel(int index) { return AskInt(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(index)); }
// Read with SendMessageA for the same reason as the combo box: the data is pointer-sized.
DWORD_PTR CListBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(SendMessageA(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}
int CListBox::SetItemData(int index, DWORD_PTR data) {
  return AskInt(m_hWnd, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}
int CListBox::GetItemHeight(int index) const { return AskInt(m_hWnd, LB_GETITEMHEIGHT, static_cast<WPARAM>(index)); }
int CListBox::SetItemHeight(int index, UINT height) {
  return AskInt(m_hWnd, LB_SETITEMHEIGHT, static_cast<WPARAM>(index), static_cast<LPARAM>(height));
}
// Fills rect in the list box's client coordinates; LB_ERR for an index outside the list.
int CListBox::GetItemRect(int index, RECT* rect) const {
  return AskInt(m_hWnd, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect));
}
int CListBox::GetText(int index, LPSTR text) const {
  return AskInt(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
}
// Like the combo box overload, an index outside the list leaves text empty.
void CListBox::GetText(int index, CString& text) const { text = ItemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, index); }
int CListBox::GetTextLen(int index) const { return AskInt(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index)); }
int CListBox::FindString(int startAfter, LPCSTR prefix) const {
  return AskInt(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(startAfter), TextParam(prefix));
}
int CListBox::FindStringExact(int startAfter, LPCSTR text) const {
  return AskInt(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), TextParam(text));
}
int CListBox::SelectString(int startAfter, LPCSTR prefix) {
  return AskInt(m_hWnd, LB_SELECTSTRING, static_cast<WPARAM>(startAfter), TextParam(prefix));
}
// Index of the first visible item; SetTopIndex scrolls the list so the given item comes first, as
// far as scrolling allows.
int CListBox::GetTopIndex() const { return AskInt(m_hWnd, LB_GETTOPINDEX); }
int CListBox::SetTopIndex(int index) { return AskInt(m_hWnd, LB_SETTOPINDEX, static_cast<WPARAM>(index)); }
UINT CListBox::ItemFromPoint(POINT point, BOOL& outside) const {
  // The point is packed as two 16-bit words, x in the low word and y in the high word.
  auto found = static_cast<DWORD>(SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0,
                                               MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y))));
  // The answer's low word is the nearest item and its high word is nonzero when the point lies
  // outside the client area: 0x00010003 gives item 3 with outside TRUE.
  outside = HIWORD(found) ? TRUE : FALSE;
  return LOWORD(found);
}

void CSpinButtonCtrl::SetRange(short lower, short upper) {
  // MAKELONG puts upper in the low word and lower in the high word, as UDM_SETRANGE expects: lower
  // 0 and upper 100 give 0x00000064.
  SendMessage(UDM_SETRANGE, 0, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower))));
}
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  auto range = static_cast<DWORD>(SendMessageA(m_hWnd, UDM_GETRANGE, 0, 0));
  // Reading each word back as short restores negative bounds: a high word of 0xFFF6 gives -10.
  lower = static_cast<short>(HIWORD(range));
  upper = static_cast<short>(LOWORD(range));
}
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  // The control writes both bounds straight through the pointers passed in wParam and lParam.
  SendMessageA(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}
int CSpinButtonCtrl::SetPos(int position) {
  // The position travels in the low word of lParam, and the previous one comes back in the low
  // word, read as signed so 0xFFFF becomes -1.
  auto previous = SendMessage(UDM_SETPOS, 0, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(position), 0)));
  return static_cast<short>(LOWORD(static_cast<DWORD_PTR>(previous)));
}
int CSpinButtonCtrl::GetPos() const { return AskInt(m_hWnd, UDM_GETPOS); }
int CSpinButtonCtrl::SetPos32(int position) { return AskInt(m_hWnd, UDM_SETPOS32, 0, position); }
// error may be null; otherwise the control sets it nonzero when it cannot read a valid position.
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  return AskInt(m_hWnd, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error));
}
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  // A null buddy sends a null handle; the answer is the previous buddy's handle, wrapped by
  // FromHandle.
  auto previous = SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr));
  return FromHandle(reinterpret_cast<HWND>(previous));
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
  return FromHandle(reinterpret_cast<HWND>(SendMessageA(m_hWnd, UDM_GETBUDDY, 0, 0)));
}
