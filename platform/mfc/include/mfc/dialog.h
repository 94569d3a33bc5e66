#pragma once
// Dialogs from templates, modal and modeless, and data exchange with their
// controls.
#include <mfc/wnd.h>

class CDataExchange {
 public:
  // Thrown by Fail and caught by UpdateData, which then reports FALSE.
  struct Failure {};

  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  // The control with the id; fails the exchange when the dialog has none.
  HWND PrepareCtrl(int id);
  // The same for an edit, which a failed check then selects whole.
  HWND PrepareEditCtrl(int id);
  // Ends the exchange; while saving, the last prepared control gets the
  // focus so the user can correct it.
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  bool m_bEditLastControl = false;
};

// Binds `control` to the dialog's control with the id, once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// A combo box's text. Loading selects the first item that starts with the
// text (ASCII case ignored); when none does, a box that can be typed into
// shows the text itself. Saving takes the box's text.
void DDX_CBString(CDataExchange* dx, int id, CString& value);

// A text field: loading shows the text, saving takes the field's text.
void DDX_Text(CDataExchange* dx, int id, CString& value);
// A number field. Loading shows the value with the digits a float keeps;
// saving reads the field's whole text (blanks around it allowed) as a
// decimal number and refuses anything else with "Please enter a number.".
// Hexadecimal, "inf" and "nan" are no numbers here.
void DDX_Text(CDataExchange* dx, int id, float& value);
// After the DDX_Text of its field: while saving, a value outside
// [minimum, maximum] is refused with "Please enter a number between <minimum>
// and <maximum>.".
void DDV_MinMaxFloat(CDataExchange* dx, float value, float minimum, float maximum);

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  using CWnd::Create;
  // Modeless: creates the window from the template of the current module's
  // resources, as a child when the template says so.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Modal: creates the window, disables the owner and runs the modal loop
  // until EndDialog. Returns the result, or -1 when the window could not be made.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  virtual void OnOK();
  virtual void OnCancel();

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 private:
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
