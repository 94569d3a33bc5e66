#pragma once
// The grid as a window: attached to a "GXWND" control of a dialog
// (SubclassDlgItem) and laid out by Initialize. Clicks, typed characters and
// keys reach the grid through the window's messages; the grid wants every
// key, so Enter and Escape in it do not end the dialog. A derived grid maps
// the mouse and key messages itself and calls the kit's handlers below for
// the kit's own handling.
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

  void OnLButtonDown(UINT flags, POINT point);
  void OnLButtonUp(UINT flags, POINT point);
  void OnKeyDown(UINT key, UINT repeats, UINT flags);

 private:
  bool initialized_ = false;

  DECLARE_MESSAGE_MAP()
};
