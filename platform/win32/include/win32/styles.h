/*
 * Defines every window, extended window, dialog, button, edit, static, combo box, list box, tree
 * view and up-down style as a DWORD constant with its Win32 value, all from one X-macro list. The
 * list is expanded here into constants. Other code expands the same list with its own X to get a
 * name and a value for each entry. Entries are ordered so that a combined style names only
 * constants listed above it, because the constants are defined in list order. Some low bits form a
 * counted kind rather than flags and are read through the type masks.
 */
#pragma once
// Window, dialog and control style constants with their Win32 values.
//
// The list is kept as one X-macro so that the resource-script reader's name
// table and the code share a single definition of every name and value.
#include <win32/types.h>

// X(name, value) for every style constant, in dependency order.
#define KV_WIN32_STYLE_CONSTANTS(X)                                            \
  /* Window styles. */                                                         \
  X(WS_OVERLAPPED, 0x00000000u)                                                \
  X(WS_POPUP, 0x80000000u)                                                     \
  X(WS_CHILD, 0x40000000u)                                                     \
  X(WS_MINIMIZE, 0x20000000u)                                                  \
  X(WS_VISIBLE, 0x10000000u)                                                   \
  X(WS_DISABLED, 0x08000000u)                                                  \
  X(WS_CLIPSIBLINGS, 0x04000000u)                                              \
  X(WS_CLIPCHILDREN, 0x02000000u)                                              \
  X(WS_MAXIMIZE, 0x01000000u)                                                  \
  X(WS_CAPTION, 0x00C00000u)                                                   \
  X(WS_BORDER, 0x00800000u)                                                    \
  X(WS_DLGFRAME, 0x00400000u)                                                  \
  X(WS_VSCROLL, 0x00200000u)                                                   \
  X(WS_HSCROLL, 0x00100000u)                                                   \
  X(WS_SYSMENU, 0x00080000u)                                                   \
  X(WS_THICKFRAME, 0x00040000u)                                                \
  X(WS_GROUP, 0x00020000u)                                                     \
  X(WS_TABSTOP, 0x00010000u)                                                   \
  X(WS_MINIMIZEBOX, 0x00020000u)                                               \
  X(WS_MAXIMIZEBOX, 0x00010000u)                                               \
  X(WS_SIZEBOX, WS_THICKFRAME)                                                 \
  X(WS_CHILDWINDOW, WS_CHILD)                                                  \
  X(WS_OVERLAPPEDWINDOW,                                                       \
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | \
        WS_MAXIMIZEBOX)                                                        \
  X(WS_POPUPWINDOW, WS_POPUP | WS_BORDER | WS_SYSMENU)                         \
  /* Extended window styles. */                                                \
  X(WS_EX_DLGMODALFRAME, 0x00000001u)                                          \
  X(WS_EX_NOPARENTNOTIFY, 0x00000004u)                                         \
  X(WS_EX_TOPMOST, 0x00000008u)                                                \
  X(WS_EX_ACCEPTFILES, 0x00000010u)                                            \
  X(WS_EX_TRANSPARENT, 0x00000020u)                                            \
  X(WS_EX_MDICHILD, 0x00000040u)                                               \
  X(WS_EX_TOOLWINDOW, 0x00000080u)                                             \
  X(WS_EX_WINDOWEDGE, 0x00000100u)                                             \
  X(WS_EX_CLIENTEDGE, 0x00000200u)                                             \
  X(WS_EX_CONTEXTHELP, 0x00000400u)                                            \
  X(WS_EX_LEFT, 0x00000000u)                                                   \
  X(WS_EX_RIGHT, 0x00001000u)                                                  \
  X(WS_EX_LTRREADING, 0x00000000u)                                             \
  X(WS_EX_RTLREADING, 0x00002000u)                                             \
  X(WS_EX_RIGHTSCROLLBAR, 0x00000000u)                                         \
  X(WS_EX_LEFTSCROLLBAR, 0x00004000u)                                          \
  X(WS_EX_CONTROLPARENT, 0x00010000u)                                          \
  X(WS_EX_STATICEDGE, 0x00020000u)                                             \
  X(WS_EX_APPWINDOW, 0x00040000u)                                              \
  X(WS_EX_LAYERED, 0x00080000u)                                                \
  X(WS_EX_NOINHERITLAYOUT, 0x00100000u)                                        \
  X(WS_EX_LAYOUTRTL, 0x00400000u)                                              \
  X(WS_EX_COMPOSITED, 0x02000000u)                                             \
  X(WS_EX_NOACTIVATE, 0x08000000u)                                             \
  X(WS_EX_OVERLAPPEDWINDOW, WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)               \
  X(WS_EX_PALETTEWINDOW, WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST)  \
  /* Dialog styles. */                                                         \
  X(DS_ABSALIGN, 0x0001u)                                                      \
  X(DS_SYSMODAL, 0x0002u)                                                      \
  X(DS_3DLOOK, 0x0004u)                                                        \
  X(DS_FIXEDSYS, 0x0008u)                                                      \
  X(DS_NOFAILCREATE, 0x0010u)                                                  \
  X(DS_LOCALEDIT, 0x0020u)                                                     \
  X(DS_SETFONT, 0x0040u)                                                       \
  X(DS_MODALFRAME, 0x0080u)                                                    \
  X(DS_NOIDLEMSG, 0x0100u)                                                     \
  X(DS_SETFOREGROUND, 0x0200u)                                                 \
  X(DS_CONTROL, 0x0400u)                                                       \
  X(DS_CENTER, 0x0800u)                                                        \
  X(DS_CENTERMOUSE, 0x1000u)                                                   \
  X(DS_CONTEXTHELP, 0x2000u)                                                   \
  X(DS_SHELLFONT, DS_SETFONT | DS_FIXEDSYS)                                    \
  /* Button styles. */                                                         \
  X(BS_PUSHBUTTON, 0x0000u)                                                    \
  X(BS_DEFPUSHBUTTON, 0x0001u)                                                 \
  X(BS_CHECKBOX, 0x0002u)                                                      \
  X(BS_AUTOCHECKBOX, 0x0003u)                                                  \
  X(BS_RADIOBUTTON, 0x0004u)                                                   \
  X(BS_3STATE, 0x0005u)                                                        \
  X(BS_AUTO3STATE, 0x0006u)                                                    \
  X(BS_GROUPBOX, 0x0007u)                                                      \
  X(BS_USERBUTTON, 0x0008u)                                                    \
  X(BS_AUTORADIOBUTTON, 0x0009u)                                               \
  X(BS_PUSHBOX, 0x000Au)                                                       \
  X(BS_OWNERDRAW, 0x000Bu)                                                     \
  X(BS_TYPEMASK, 0x000Fu)                                                      \
  X(BS_LEFTTEXT, 0x0020u)                                                      \
  X(BS_RIGHTBUTTON, BS_LEFTTEXT)                                               \
  X(BS_TEXT, 0x0000u)                                                          \
  X(BS_ICON, 0x0040u)                                                          \
  X(BS_BITMAP, 0x0080u)                                                        \
  X(BS_LEFT, 0x0100u)                                                          \
  X(BS_RIGHT, 0x0200u)                                                         \
  X(BS_CENTER, 0x0300u)                                                        \
  X(BS_TOP, 0x0400u)                                                           \
  X(BS_BOTTOM, 0x0800u)                                                        \
  X(BS_VCENTER, 0x0C00u)                                                       \
  X(BS_PUSHLIKE, 0x1000u)                                                      \
  X(BS_MULTILINE, 0x2000u)                                                     \
  X(BS_NOTIFY, 0x4000u)                                                        \
  X(BS_FLAT, 0x8000u)                                                          \
  /* Edit styles. */                                                           \
  X(ES_LEFT, 0x0000u)                                                          \
  X(ES_CENTER, 0x0001u)                                                        \
  X(ES_RIGHT, 0x0002u)                                                         \
  X(ES_MULTILINE, 0x0004u)                                                     \
  X(ES_UPPERCASE, 0x0008u)                                                     \
  X(ES_LOWERCASE, 0x0010u)                                                     \
  X(ES_PASSWORD, 0x0020u)                                                      \
  X(ES_AUTOVSCROLL, 0x0040u)                                                   \
  X(ES_AUTOHSCROLL, 0x0080u)                                                   \
  X(ES_NOHIDESEL, 0x0100u)                                                     \
  X(ES_OEMCONVERT, 0x0400u)                                                    \
  X(ES_READONLY, 0x0800u)                                                      \
  X(ES_WANTRETURN, 0x1000u)                                                    \
  X(ES_NUMBER, 0x2000u)                                                        \
  /* Static styles. */                                                         \
  X(SS_LEFT, 0x0000u)                                                          \
  X(SS_CENTER, 0x0001u)                                                        \
  X(SS_RIGHT, 0x0002u)                                                         \
  X(SS_ICON, 0x0003u)                                                          \
  X(SS_BLACKRECT, 0x0004u)                                                     \
  X(SS_GRAYRECT, 0x0005u)                                                      \
  X(SS_WHITERECT, 0x0006u)                                                     \
  X(SS_BLACKFRAME, 0x0007u)                                                    \
  X(SS_GRAYFRAME, 0x0008u)                                                     \
  X(SS_WHITEFRAME, 0x0009u)                                                    \
  X(SS_USERITEM, 0x000Au)                                                      \
  X(SS_SIMPLE, 0x000Bu)                                                        \
  X(SS_LEFTNOWORDWRAP, 0x000Cu)                                                \
  X(SS_OWNERDRAW, 0x000Du)                                                     \
  X(SS_BITMAP, 0x000Eu)                                                        \
  X(SS_ENHMETAFILE, 0x000Fu)                                                   \
  X(SS_ETCHEDHORZ, 0x0010u)                                                    \
  X(SS_ETCHEDVERT, 0x0011u)                                                    \
  X(SS_ETCHEDFRAME, 0x0012u)                                                   \
  X(SS_TYPEMASK, 0x001Fu)                                                      \
  X(SS_REALSIZECONTROL, 0x0040u)                                               \
  X(SS_NOPREFIX, 0x0080u)                                                      \
  X(SS_NOTIFY, 0x0100u)                                                        \
  X(SS_CENTERIMAGE, 0x0200u)                                                   \
  X(SS_RIGHTJUST, 0x0400u)                                                     \
  X(SS_REALSIZEIMAGE, 0x0800u)                                                 \
  X(SS_SUNKEN, 0x1000u)                                                        \
  X(SS_EDITCONTROL, 0x2000u)                                                   \
  X(SS_ENDELLIPSIS, 0x4000u)                                                   \
  X(SS_PATHELLIPSIS, 0x8000u)                                                  \
  X(SS_WORDELLIPSIS, 0xC000u)                                                  \
  X(SS_ELLIPSISMASK, 0xC000u)                                                  \
  /* Combo box styles. */                                                      \
  X(CBS_SIMPLE, 0x0001u)                                                       \
  X(CBS_DROPDOWN, 0x0002u)                                                     \
  X(CBS_DROPDOWNLIST, 0x0003u)                                                 \
  X(CBS_OWNERDRAWFIXED, 0x0010u)                                               \
  X(CBS_OWNERDRAWVARIABLE, 0x0020u)                                            \
  X(CBS_AUTOHSCROLL, 0x0040u)                                                  \
  X(CBS_OEMCONVERT, 0x0080u)                                                   \
  X(CBS_SORT, 0x0100u)                                                         \
  X(CBS_HASSTRINGS, 0x0200u)                                                   \
  X(CBS_NOINTEGRALHEIGHT, 0x0400u)                                             \
  X(CBS_DISABLENOSCROLL, 0x0800u)                                              \
  X(CBS_UPPERCASE, 0x2000u)                                                    \
  X(CBS_LOWERCASE, 0x4000u)                                                    \
  /* List box styles. */                                                       \
  X(LBS_NOTIFY, 0x0001u)                                                       \
  X(LBS_SORT, 0x0002u)                                                         \
  X(LBS_NOREDRAW, 0x0004u)                                                     \
  X(LBS_MULTIPLESEL, 0x0008u)                                                  \
  X(LBS_OWNERDRAWFIXED, 0x0010u)                                               \
  X(LBS_OWNERDRAWVARIABLE, 0x0020u)                                            \
  X(LBS_HASSTRINGS, 0x0040u)                                                   \
  X(LBS_USETABSTOPS, 0x0080u)                                                  \
  X(LBS_NOINTEGRALHEIGHT, 0x0100u)                                             \
  X(LBS_MULTICOLUMN, 0x0200u)                                                  \
  X(LBS_WANTKEYBOARDINPUT, 0x0400u)                                            \
  X(LBS_EXTENDEDSEL, 0x0800u)                                                  \
  X(LBS_DISABLENOSCROLL, 0x1000u)                                              \
  X(LBS_NODATA, 0x2000u)                                                       \
  X(LBS_NOSEL, 0x4000u)                                                        \
  X(LBS_COMBOBOX, 0x8000u)                                                     \
  X(LBS_STANDARD, LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)              \
  /* Tree view styles. */                                                      \
  X(TVS_HASBUTTONS, 0x0001u)                                                   \
  X(TVS_HASLINES, 0x0002u)                                                     \
  X(TVS_LINESATROOT, 0x0004u)                                                  \
  X(TVS_EDITLABELS, 0x0008u)                                                   \
  X(TVS_DISABLEDRAGDROP, 0x0010u)                                              \
  X(TVS_SHOWSELALWAYS, 0x0020u)                                                \
  X(TVS_RTLREADING, 0x0040u)                                                   \
  X(TVS_NOTOOLTIPS, 0x0080u)                                                   \
  X(TVS_CHECKBOXES, 0x0100u)                                                   \
  X(TVS_TRACKSELECT, 0x0200u)                                                  \
  X(TVS_SINGLEEXPAND, 0x0400u)                                                 \
  X(TVS_INFOTIP, 0x0800u)                                                      \
  X(TVS_FULLROWSELECT, 0x1000u)                                                \
  X(TVS_NOSCROLL, 0x2000u)                                                     \
  X(TVS_NONEVENHEIGHT, 0x4000u)                                                \
  X(TVS_NOHSCROLL, 0x8000u)                                                    \
  /* Up-down control styles. */                                                \
  X(UDS_WRAP, 0x0001u)                                                         \
  X(UDS_SETBUDDYINT, 0x0002u)                                                  \
  X(UDS_ALIGNRIGHT, 0x0004u)                                                   \
  X(UDS_ALIGNLEFT, 0x0008u)                                                    \
  X(UDS_AUTOBUDDY, 0x0010u)                                                    \
  X(UDS_ARROWKEYS, 0x0020u)                                                    \
  X(UDS_HORZ, 0x0040u)                                                         \
  X(UDS_NOTHOUSANDS, 0x0080u)                                                  \
  X(UDS_HOTTRACK, 0x0100u)

// Turns each entry into a namespace-scope constexpr DWORD. A value that is an expression of
// earlier names is folded at compile time. For WS_OVERLAPPEDWINDOW, 0x00C00000 | 0x00080000 |
// 0x00040000 | 0x00020000 | 0x00010000 gives 0x00CF0000. An entry moved above a name it uses no
// longer compiles. The helper macro is undefined right after the expansion.
#define KV_WIN32_DEFINE_STYLE(name, value) constexpr DWORD name = value;
// A button's kind is read as (style & BS_TYPEMASK) == BS_X, never as style & BS_X. For example,
// BS_GROUPBOX (0x7) & BS_CHECKBOX (0x2) is nonzero, yet a group box is not a check box. The same
// holds for SS_TYPEMASK and for the combo kinds in the low two bits. Zero-valued names such as
// BS_PUSHBUTTON or ES_LEFT are the defaults and cannot be tested with &. WS_GROUP and
// WS_MINIMIZEBOX share 0x00020000, so the value alone cannot tell them apart; the same is true of
// WS_TABSTOP and WS_MAXIMIZEBOX.
KV_WIN32_STYLE_CONSTANTS(KV_WIN32_DEFINE_STYLE)
#undef KV_WIN32_DEFINE_STYLE
