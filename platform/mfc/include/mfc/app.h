#pragma once
// Module state and the application object.
//
// Every module (the program, the settings library, each plug-in) has its own
// module state: its instance handle, where its resources are and its
// application object with its name. A thread has a current module state; an
// exported function switches to its module's state with AFX_MANAGE_STATE for
// the length of the call.
#include <mfc/cmdtarget.h>
#include <win32/types.h>

class CWinApp;

struct AFX_MODULE_STATE {
  CWinApp* m_pCurrentWinApp = nullptr;
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
  const char* m_lpszCurrentAppName = nullptr;
};

// The thread's current module state; the program's when nothing switched.
AFX_MODULE_STATE* AfxGetModuleState();
// The program's own module state.
AFX_MODULE_STATE* AfxGetAppModuleState();
// Makes `state` current and returns the previous one.
AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);
// This module's own state. Each module links its own definition (the
// kvmodule library), as each module has its own state.
AFX_MODULE_STATE* AfxGetStaticModuleState();

class AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : previous_(AfxSetModuleState(state)) {}
  ~AFX_MAINTAIN_STATE2() { AfxSetModuleState(previous_); }
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* previous_;
};

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 kvManagedState(p)

// The application object of a module. Constructed while its module loads,
// it registers with that module's state; InitInstance runs when the module has
// finished loading and ExitInstance when it unloads.
class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(LPCSTR appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  virtual int ExitInstance();

  HICON LoadIcon(UINT id) const;

  LPCSTR m_pszAppName = nullptr;
  HINSTANCE m_hInstance = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  AFX_MODULE_STATE* moduleState_;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
LPCSTR AfxGetAppName();

// A message box owned by the active window with the current application's
// name as its caption.
int AfxMessageBox(LPCSTR text, UINT type = 0, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = 0, UINT helpId = 0);
