/*
 * Builds each class's message map from macros: BEGIN_MESSAGE_MAP opens a function-local static
 * array of AFX_MSGMAP_ENTRY, each ON_ macro adds one initializer row, and END_MESSAGE_MAP closes
 * the array with a zero row and links it to the base class's map function. GetMessageMap is
 * virtual and returns the most-derived class's map, and pfnGetBaseMap gives the next map up. Every
 * handler is reached through the single AFX_PMSG signature. Each thunk casts the target back to
 * ThisClass and unpacks wParam and lParam into the handler's own arguments. The ON_ macros compile
 * only between BEGIN_ and END_, where ThisClass is defined.
 */
#pragma once
// Message maps. A class's map is a static table of entries, each matching a
// message (and for commands and notifications a code and a control id range)
// to a handler thunk; the base class's map is searched after the class's own.
// The thunks are captureless lambdas written inside the class's own static
// member function, so handlers may be private members.
#include <mfc/object.h>
#include <win32/messages.h>

class CCmdTarget;

using AFX_PMSG = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

// Each ON_ macro fills these fields by position, so adding or reordering a field here means
// changing every macro below. Entries for a single id have nID equal to nLastID. Entries for plain
// messages leave the code and both ids at zero.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;                     // 0 ends the table
  UINT nCode;                        // command or notification code
  UINT nID;                          // first control id
  UINT nLastID;                      // last control id
  // Null in every entry except ON_REGISTERED_MESSAGE ones. Keeping the variable's address lets the
  // table stay a static constant while the number, known only at run time, is read when the entry
  // is examined.
  const UINT* pnRegisteredMessage;   // for registered messages, the variable that holds its number
  // A captureless lambda from KV_MSG_THUNK, converted to a plain function pointer; what it returns
  // becomes the message's result.
  AFX_PMSG pfn;
};

// The base link is a function rather than a pointer to the base map, so each map, a function-local
// static, is built on first call and does not depend on static initialization order across files.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Reflected notifications arrive at the control itself with this offset.
constexpr UINT WM_REFLECT_BASE = 0xBC00;

// Leaves the class at protected access, so members written after it are protected unless another
// access specifier follows. GetMessageMap is declared override, so a base class must declare it
// virtual.
#define DECLARE_MESSAGE_MAP()                     \
 protected:                                       \
  static const AFX_MSGMAP* GetThisMessageMap();   \
  const AFX_MSGMAP* GetMessageMap() const override;

// ThisClass is the type KV_MSG_THUNK casts to, and TheBaseClass is the one END_MESSAGE_MAP links
// to. Both are aliases local to this function body, so the entry macros only work between BEGIN_
// and END_. The base class must have a GetThisMessageMap reachable from here.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                            \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }       \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                       \
    using ThisClass [[maybe_unused]] = theClass;                                                         \
    using TheBaseClass = baseClass;                                                       \
    static const AFX_MSGMAP_ENTRY messageEntries[] = {

// Adds the all-zero terminator and builds the static AFX_MSGMAP pointing at the base class's map
// function. Both objects are function-local statics, so the returned pointer stays valid for the
// rest of the program.
#define END_MESSAGE_MAP()                                                          \
  { 0, 0, 0, 0, nullptr, nullptr }                                                 \
  };                                                                               \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]}; \
  return &messageMap;                                                              \
  }

// call must end with a return of an LRESULT, and each macro below writes one. The static_cast
// relies on the target being a ThisClass or a class derived from it. The (void) casts silence
// unused-parameter warnings for handlers that ignore the message parameters.
#define KV_MSG_THUNK(call) [](CCmdTarget* kvTarget, WPARAM wParam, LPARAM lParam) -> LRESULT { \
    auto* self = static_cast<ThisClass*>(kvTarget);                                               \
    (void)wParam;                                                                                 \
    (void)lParam;                                                                                 \
    call;                                                                                         \
  }

// Matches a single id with code 0; the handler takes no arguments and the message result is 0.
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), nullptr, KV_MSG_THUNK(self->memberFxn(); return 0)},

// The handler receives the id that fired, taken from the low word of wParam. For example, id 1005
// arrives as 1005 for an entry covering 1000 to 1010.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                  \
  {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr,    \
   KV_MSG_THUNK(self->memberFxn(static_cast<UINT>(LOWORD(wParam))); return 0)},

// Like ON_COMMAND but with the notification code filled in, so one control id can have a separate
// entry for each code.
#define ON_CONTROL(code, id, memberFxn)                                                     \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), nullptr, \
   KV_MSG_THUNK(self->memberFxn(); return 0)},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// lParam is taken as the NMHDR the sender passes. The handler writes its answer into result, which
// starts at 0 and is returned as the message result.
#define ON_NOTIFY(code, id, memberFxn)                                                          \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), nullptr,   \
   KV_MSG_THUNK(LRESULT result = 0; self->memberFxn(reinterpret_cast<NMHDR*>(lParam), &result); return result)},

// Reflected entries use the message number offset by WM_REFLECT_BASE and ids of 0, since the
// control handling its own notification needs no id. The code still tells the notifications apart.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                             \
  {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, nullptr,               \
   KV_MSG_THUNK(LRESULT result = 0; self->memberFxn(reinterpret_cast<NMHDR*>(lParam), &result); return result)},

#define ON_CONTROL_REFLECT(code, memberFxn) \
  {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0, nullptr, KV_MSG_THUNK(self->memberFxn(); return 0)},

// The handler gets the raw wParam and lParam, and its return value is passed straight back.
#define ON_MESSAGE(message, memberFxn) \
  {static_cast<UINT>(message), 0, 0, 0, nullptr, KV_MSG_THUNK(return self->memberFxn(wParam, lParam))},

// variable must be an lvalue that outlives the map, because only its address is stored. The
// handler has the same signature as with ON_MESSAGE.
#define ON_REGISTERED_MESSAGE(variable, memberFxn) \
  {0xC000, 0, 0, 0, &(variable), KV_MSG_THUNK(return self->memberFxn(wParam, lParam))},

#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, nullptr, KV_MSG_THUNK(self->OnPaint(); return 0)},
// Returns TRUE after the handler, telling the sender the item was drawn, whatever the handler did.
#define ON_WM_DRAWITEM()                                                                                    \
  {WM_DRAWITEM, 0, 0, 0, nullptr,                                                                           \
   KV_MSG_THUNK(self->OnDrawItem(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); return TRUE)},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, nullptr, KV_MSG_THUNK(self->OnDestroy(); return 0)},
#define ON_WM_DELETEITEM()                                                                                    \
  {WM_DELETEITEM, 0, 0, 0, nullptr,                                                                             \
   KV_MSG_THUNK(self->OnDeleteItem(static_cast<int>(wParam), reinterpret_cast<DELETEITEMSTRUCT*>(lParam)); return TRUE)},
// Width and height are the low and high words of lParam, cast through short so they arrive as
// signed ints. For example, lParam 0x01E00280 gives width 640 and height 480.
#define ON_WM_SIZE()                                                                              \
  {WM_SIZE, 0, 0, 0, nullptr,                                                                     \
   KV_MSG_THUNK(self->OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))), \
                             static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam))));                           \
                return 0)},
// The handler's BOOL is returned as the message result unchanged.
#define ON_WM_NCACTIVATE() \
  {WM_NCACTIVATE, 0, 0, 0, nullptr, KV_MSG_THUNK(return self->OnNcActivate(static_cast<BOOL>(wParam)))},
// Mouse messages: the buttons held and the point in client coordinates.
#define KV_ON_MOUSE(message, memberFxn)                                                                     \
  {message, 0, 0, 0, nullptr,                                                                               \
   KV_MSG_THUNK(self->memberFxn(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); \
                return 0)},
// GET_X_LPARAM and GET_Y_LPARAM keep the sign, so points left of or above the client area arrive
// as negative coordinates.
#define ON_WM_LBUTTONDOWN() KV_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() KV_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_RBUTTONDOWN() KV_ON_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
// Keys: the virtual key, the repeat count and the key flags of lParam.
#define KV_ON_KEY(message, memberFxn)                                                              \
  {message, 0, 0, 0, nullptr,                                                                      \
   KV_MSG_THUNK(self->memberFxn(static_cast<UINT>(wParam), static_cast<UINT>(LOWORD(lParam)),      \
                                static_cast<UINT>(HIWORD(lParam)));                                \
                return 0)},
// The repeat count is the low word of lParam and the flags are its high word, each widened to
// UINT.
#define ON_WM_KEYDOWN() KV_ON_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() KV_ON_KEY(WM_KEYUP, OnKeyUp)
// The window the user asked in and the point in screen coordinates.
#define ON_WM_CONTEXTMENU()                                                                       \
  {WM_CONTEXTMENU, 0, 0, 0, nullptr,                                                              \
   KV_MSG_THUNK(self->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),             \
                                    POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});           \
                return 0)},
// The icon handle the handler returns is passed back as the message result through a
// reinterpret_cast.
#define ON_WM_QUERYDRAGICON() \
  {WM_QUERYDRAGICON, 0, 0, 0, nullptr, KV_MSG_THUNK(return reinterpret_cast<LRESULT>(self->OnQueryDragIcon()))},
