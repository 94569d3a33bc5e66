#pragma once
// The library's application object: it starts the grid kit and the base
// resolution of lengths when the library has loaded, and stops the grid kit
// when it unloads.
#include <mfc/afxwin.h>

class CSettings : public CWinApp {
 public:
  CSettings();

  BOOL InitInstance() override;
  int ExitInstance() override;

  DECLARE_MESSAGE_MAP()
};
