#pragma once
// The grid as a window: attached to a "GXWND" control of a dialog
// (SubclassDlgItem) and laid out by Initialize. Clicks, typed characters and
// keys reach the grid through the window's messages; the grid wants every
// key, so Enter and Escape in it do not end the dialog.
#include <mfc/afxwin.h>
#include <objectivegrid/GXGridCore.h>

class CGXGridWnd : public CWnd, public CGXGridCore {
  DECLARE_DYNAMIC(CGXGridWnd)
 public:
  // Runs the layout hook (OnInitialUpdate) once.
  void Initialize();
  CWnd* GridWnd() override { return this; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool initialized_ = false;
};
