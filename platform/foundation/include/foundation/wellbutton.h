#pragma once
// The foundation kit's well button: an owner-drawn button that shows a colour
// as a swatch and, when clicked, opens its popup colour well; a colour picked
// there becomes the button's colour.
#include <foundation/ownerdrawbutton.h>

namespace stingray::foundation {

class SECPopupColorWell;

class SECWellButton : public SECOwnerDrawButton {
  DECLARE_DYNAMIC(SECWellButton)
 public:
  SECWellButton() = default;

  // The owner-drawn button's and the window's Create stay at hand beside
  // the well's.
  using SECOwnerDrawButton::Create;
  // `options` selects further behaviour of the kit; 0 is the plain button.
  BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id, DWORD options);

  // The popup the button opens; not owned. Without one a click opens nothing.
  void SetPopup(SECPopupColorWell* popup) { popup_ = popup; }
  SECPopupColorWell* GetPopup() const { return popup_; }

  void SetColor(COLORREF color);
  COLORREF GetColor() const { return static_cast<COLORREF>(GetWellValue()); }

  // The swatch: the button's face filled with the colour inside a black frame.
  void DrawItem(DRAWITEMSTRUCT* draw) override;

 protected:
  // Where the colour is kept; a subclass may keep it otherwise.
  virtual void SetWellValue(DWORD value);
  virtual DWORD GetWellValue() const;

  DWORD m_dwWellValue = 0;

 private:
  void OnClicked();
  SECPopupColorWell* popup_ = nullptr;

  DECLARE_MESSAGE_MAP()
};

}  // namespace stingray::foundation
