/*
 * Defines the Win32 message numbers, notification codes, command ids, virtual keys, window-long
 * indexes and the records that go with notifications and owner drawing, each under its Win32 name
 * and value. Common-control notification codes are counted down from a range start with unsigned
 * arithmetic, which gives the same bits as Win32's negative codes. Each notification record begins
 * with an NMHDR. A WM_NOTIFY receiver therefore reads the header from lParam first, then treats
 * the pointer as the full record that its code implies.
 */
#pragma once
// Message numbers, notification codes, command ids and the records that
// travel with notifications, all with their Win32 values.
#include <win32/types.h>

// Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_DELETEITEM = 0x002D;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_COMPAREITEM = 0x0039;
constexpr UINT WM_COPYDATA = 0x004A;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_HELP = 0x0053;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;

// Mouse messages carry the buttons held in wParam and the point, client
// coordinates, in lParam: x in the low word, y in the high word.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
// Each coordinate is truncated to 16 bits, x in the low word and y in the high. For example,
// MAKELPARAM(10, 20) gives 0x0014000A. A negative coordinate passed as WORD, such as -1, is stored
// as 0xFFFF.
constexpr LPARAM MAKELPARAM(WORD x, WORD y) { return static_cast<LPARAM>(static_cast<DWORD>(x) | (static_cast<DWORD>(y) << 16)); }
// The cast to short sign-extends the low word, so 0xFFFF comes back as -1 rather than 65535. A
// point left of or above the client origin therefore keeps its sign through MAKELPARAM and back.
constexpr int GET_X_LPARAM(LPARAM lParam) { return static_cast<short>(lParam & 0xFFFF); }
// The high word is shifted down, masked and then sign-extended like x. For 0x0014000A this gives
// 20.
constexpr int GET_Y_LPARAM(LPARAM lParam) { return static_cast<short>((lParam >> 16) & 0xFFFF); }
constexpr UINT WM_ICONERASEBKGND = 0x0027;
// Messages private to a window class are numbered from here. DM_GETDEFID, the UDM_ messages and
// the shell browser's BFFM_ messages are all offsets from this value, so the same number means
// different things to different classes.
constexpr UINT WM_USER = 0x0400;
// Numbers from here up are left to the application itself, apart from any class's own WM_USER
// range.
constexpr UINT WM_APP = 0x8000;

// Dialog messages.
// What a control answers to WM_GETDLGCODE: one that wants every key keeps
// Enter and Escape from the dialog.
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
// Asks a dialog for its default push button. This is WM_USER itself (0x0400), so it only has this
// meaning when sent to a dialog.
constexpr UINT DM_GETDEFID = WM_USER + 0;

// Standard command ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDHELP = 9;
// A separate command id from IDHELP (9). Code that checks one of them does not see the other.
constexpr UINT ID_HELP = 0xE146;

// Virtual keys the driver can press.
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
// The four arrow keys are consecutive, in the order left, up, right, down (0x25 to 0x28).
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
// The function keys count up from 0x70, so F2 is 0x71.
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F2 = 0x71;

// Scroll bars.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// Get/SetWindowLongPtr indexes.
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_ID = -12;
constexpr int GWLP_USERDATA = -21;

// Icon kinds of WM_SETICON.
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// Button notifications and messages.
constexpr WORD BN_CLICKED = 0;
// BM_GETCHECK answers with one of the BST_ values, and BM_SETCHECK takes one in wParam.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
// A static control of style SS_ICON shows the icon it is given.
constexpr UINT STM_SETICON = 0x0170;
constexpr UINT STM_GETICON = 0x0171;
// Presses the button as a user would, so its parent gets WM_COMMAND with BN_CLICKED.
constexpr UINT BM_CLICK = 0x00F5;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

// Edit notifications and messages.
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETREADONLY = 0x00CF;

// Static notifications.
constexpr WORD STN_CLICKED = 0;

// Common-control notification header and codes.
struct NMHDR {
  HWND hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  // A negative value in the common-control ranges below, compared as its unsigned bit pattern.
  UINT code = 0;
};

// Each range start is 0 minus an offset in unsigned arithmetic, which is well defined. For
// example, NM_CLICK is 0xFFFFFFFE (-2), LVN_FIRST is 0xFFFFFF9C (-100) and LVN_ITEMACTIVATE is
// 0xFFFFFF8E (-114).
constexpr UINT NM_FIRST = 0u;
constexpr UINT NM_CLICK = NM_FIRST - 2;
constexpr UINT NM_DBLCLK = NM_FIRST - 3;
constexpr UINT LVN_FIRST = 0u - 100u;
constexpr UINT LVN_ITEMACTIVATE = LVN_FIRST - 14;

// List-view item activation.
struct NMITEMACTIVATE {
  // Keeps the header first, so the same WM_NOTIFY pointer can be read as an NMHDR before its code
  // is known.
  NMHDR hdr;
  int iItem = 0;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
  UINT uKeyFlags = 0;
};

// Tree view.
constexpr UINT TV_FIRST = 0x1100;
// Tree-view messages are offsets from 0x1100, so TVM_GETNEXTITEM is 0x110A.
constexpr UINT TVM_INSERTITEMA = TV_FIRST + 0;
constexpr UINT TVM_DELETEITEM = TV_FIRST + 1;
constexpr UINT TVM_EXPAND = TV_FIRST + 2;
constexpr UINT TVM_GETCOUNT = TV_FIRST + 5;
constexpr UINT TVM_GETNEXTITEM = TV_FIRST + 10;
constexpr UINT TVM_SELECTITEM = TV_FIRST + 11;
constexpr UINT TVM_GETITEMA = TV_FIRST + 12;
constexpr UINT TVM_SETITEMA = TV_FIRST + 13;

// Tree-view codes count down from -400: selection changing is -401, selection changed -402,
// expanding -405 and expanded -406.
constexpr UINT TVN_FIRST = 0u - 400u;
constexpr UINT TVN_SELCHANGINGA = TVN_FIRST - 1;
constexpr UINT TVN_SELCHANGEDA = TVN_FIRST - 2;
constexpr UINT TVN_ITEMEXPANDINGA = TVN_FIRST - 5;
constexpr UINT TVN_ITEMEXPANDEDA = TVN_FIRST - 6;
// The names without a suffix are the ANSI forms, the only ones defined here.
constexpr UINT TVN_SELCHANGING = TVN_SELCHANGINGA;
constexpr UINT TVN_SELCHANGED = TVN_SELCHANGEDA;

// These marker values are built from small negative integers and are compared by value, never used
// as items. TVI_ROOT serves as a parent, and TVI_FIRST or TVI_LAST as an insert-after position.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(-0x0FFFE));

// The wParam of TVM_GETNEXTITEM says which relative of the lParam item to return; TVGN_ROOT and
// TVGN_CARET take no item.
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_CARET = 0x0009;

// The wParam of TVM_EXPAND.
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;

// Bits in TVITEMA's mask that say which fields are read or filled. A field whose bit is clear is
// ignored.
constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
// State bits in TVITEMA's state. Only the bits also set in stateMask are read or changed.
constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_EXPANDED = 0x0020;

// NMTREEVIEW's action, which says whether a selection change came from the mouse or from an
// unknown cause.
constexpr UINT TVC_UNKNOWN = 0x0000;
constexpr UINT TVC_BYMOUSE = 0x0001;

struct TVITEMA {
  UINT mask = 0;
  HTREEITEM hItem = nullptr;
  UINT state = 0;
  UINT stateMask = 0;
  // When reading an item, pszText is the caller's buffer and cchTextMax its size in characters,
  // including the NUL.
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  LPARAM lParam = 0;
};
using TVITEM = TVITEMA;

struct TVINSERTSTRUCTA {
  HTREEITEM hParent = nullptr;
  // This is either an existing sibling or one of TVI_FIRST and TVI_LAST.
  HTREEITEM hInsertAfter = nullptr;
  TVITEMA item;
};
using TVINSERTSTRUCT = TVINSERTSTRUCTA;

struct NMTREEVIEWA {
  NMHDR hdr;
  UINT action = 0;
  TVITEMA itemOld;
  // For selection changes, itemOld is the item losing the selection and itemNew the item gaining
  // it; for expansion, itemNew is the item that opens or closes.
  TVITEMA itemNew;
  POINT ptDrag;
};
using NMTREEVIEW = NMTREEVIEWA;

// Up-down (spin) control.
constexpr UINT UDM_SETRANGE = WM_USER + 101;
constexpr UINT UDM_GETRANGE = WM_USER + 102;
constexpr UINT UDM_SETPOS = WM_USER + 103;
constexpr UINT UDM_GETPOS = WM_USER + 104;
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
// The 32-bit forms carry full int limits and positions in wParam and lParam. The older forms pack
// them into 16-bit halves.
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
constexpr UINT UDM_GETPOS32 = WM_USER + 114;

// Up-down codes count down from -721, so UDN_DELTAPOS is -722.
constexpr UINT UDN_FIRST = 0u - 721u;
constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

struct NMUPDOWN {
  NMHDR hdr;
  // The position before the change and the proposed step; the new position would be iPos + iDelta.
  int iPos = 0;
  int iDelta = 0;
};

// List box messages, results and notifications.
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMRECT = 0x0198;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
constexpr UINT LB_ITEMFROMPOINT = 0x01A9;
// Returned in place of an index or count when the call fails, for example for an index past the
// last item. It is -1, so test for it before using a result as an index.
constexpr LRESULT LB_ERR = -1;

// In the high word of WM_COMMAND's wParam, as with the other control notifications.
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;

// What a list box tells its owner of each item with item data that it
// removes (WM_DELETEITEM), so that the owner can free the data.
struct DELETEITEMSTRUCT {
  // Set to ODT_LISTBOX or ODT_COMBOBOX, telling the owner which kind of control is deleting the
  // item.
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  HWND hwndItem = nullptr;
  ULONG_PTR itemData = 0;
};

// Combo box messages, results and notifications.
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_SETITEMHEIGHT = 0x0153;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;
constexpr UINT CB_GETHORIZONTALEXTENT = 0x015D;
constexpr UINT CB_SETHORIZONTALEXTENT = 0x015E;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
// Has the same value and meaning as LB_ERR.
constexpr LRESULT CB_ERR = -1;

constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_EDITCHANGE = 5;
constexpr WORD CBN_SELENDOK = 9;

// Owner-drawn controls ask their parent to measure, compare and draw their
// items with these records (WM_MEASUREITEM, WM_COMPAREITEM, WM_DRAWITEM).
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;

// Bits of DRAWITEMSTRUCT's itemAction that say why the item is drawn: all of it, a selection
// change, or a focus change.
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;

// Bits of DRAWITEMSTRUCT's itemState, which describe how the item looks now.
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  // The owner overwrites itemWidth and itemHeight with the size the item needs.
  UINT itemHeight = 0;
  ULONG_PTR itemData = 0;
};

struct COMPAREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  HWND hwndItem = nullptr;
  UINT itemID1 = 0;
  ULONG_PTR itemData1 = 0;
  UINT itemID2 = 0;
  ULONG_PTR itemData2 = 0;
  // The locale to compare the two items' texts in.
  DWORD dwLocaleId = 0;
};

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  // The item's rectangle on hDC, where the owner draws.
  RECT rcItem;
  ULONG_PTR itemData = 0;
};

// Message box types.
constexpr UINT MB_OK = 0x0000;
// The low four bits choose the buttons and the next four the icon. For MB_YESNO | MB_ICONQUESTION
// (0x24), & MB_TYPEMASK gives 4 and & MB_ICONMASK gives 0x20.
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONERROR = 0x0010;
// These names are aliases, so a switch on the icon bits cannot have case labels for both names of
// a pair.
constexpr UINT MB_ICONHAND = MB_ICONERROR;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONWARNING = 0x0030;
constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_ICONMASK = 0x00F0;
// The second button is the default; only recorded for the UI driver.
constexpr UINT MB_DEFBUTTON2 = 0x0100;

// What WM_COPYDATA carries (lParam): a number of the sender's choosing and a
// block of bytes, valid while the message is being handled.
struct COPYDATASTRUCT {
  ULONG_PTR dwData = 0;
  // The number of bytes at lpData. A zero size with a null pointer sends no data.
  DWORD cbData = 0;
  void* lpData = nullptr;
};
