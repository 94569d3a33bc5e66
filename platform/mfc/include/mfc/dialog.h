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
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Binds `control` to the dialog's control with the id, once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// A combo box's text. Loading selects the first item that starts with the
// text (ASCII case ignored); when none does, a box that can be typed into
// shows the text itself. Saving takes the box's text.
void DDX_CBString(CDataExchange* dx, int id, CString& value);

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
