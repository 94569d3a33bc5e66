/*
 * Creates a standard "Button" window with its button-kind bits cleared and BS_OWNERDRAW set, so a
 * kind such as a checkbox cannot combine with owner draw.
 */
#include <foundation/ownerdrawbutton.h>
#include <win32/styles.h>

namespace stingray::foundation {

IMPLEMENT_DYNAMIC(SECOwnerDrawButton, CButton)

BOOL SECOwnerDrawButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("Button", caption, (style & ~BS_TYPEMASK) | BS_OWNERDRAW, rect, parent, id);
}

}  // namespace stingray::foundation
