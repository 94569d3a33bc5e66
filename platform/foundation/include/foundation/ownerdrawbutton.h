#pragma once
// The foundation kit's owner-drawn button: a button whose window has
// BS_OWNERDRAW, so that its own DrawItem paints it.
#include <mfc/controls.h>

namespace stingray::foundation {

class SECOwnerDrawButton : public CButton {
  DECLARE_DYNAMIC(SECOwnerDrawButton)
 public:
  // The window's own Create stays at hand beside the button's.
  using CWnd::Create;
  // Creates the button window with BS_OWNERDRAW in place of the style's
  // button kind.
  BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
};

}  // namespace stingray::foundation
