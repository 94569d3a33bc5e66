/*
 * Keeps a per-thread pointer to the current module state and falls back to the program's own state
 * when none is set. Lookups of the application object, its name, the instance and the resource
 * handle all go through that state. CWinApp registers itself in whichever state is current when it
 * is constructed, so a module must make its state current before building its application object.
 */
#include <mfc/afxstring.h>
#include <mfc/app.h>
#include <win32/icons.h>
#include <win32/module.h>
#include <win32/window.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The program's own state: its instance is the program's base address.
AFX_MODULE_STATE& ProgramState() {
  // Built once, on first use, from the program's base module. Resources come from that same module
  // until AfxSetResourceHandle changes it.
  static AFX_MODULE_STATE state = [] {
    AFX_MODULE_STATE initial;
    initial.m_hCurrentInstanceHandle = GetModuleHandleA(nullptr);
    initial.m_hCurrentResourceHandle = initial.m_hCurrentInstanceHandle;
    return initial;
  }();
  return state;
}

// Null stands for the program's own state, and each thread starts that way.
thread_local AFX_MODULE_STATE* tlsCurrentState = nullptr;

// "libkvsettings.so" names the application "kvsettings".
std::string NameFromModuleFile(HINSTANCE module) {
  char path[4096];
  GetModuleFileNameA(module, path, sizeof path);
  std::string name = path;
  // For a bare name with no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is kept. A name with no dot is kept whole as well.
  name = name.substr(name.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  if (name.rfind("lib", 0) == 0 && name.size() > 3) name.erase(0, 3);
  return name;
}

}  // namespace

AFX_MODULE_STATE* AfxGetModuleState() { return tlsCurrentState ? tlsCurrentState : &ProgramState(); }

AFX_MODULE_STATE* AfxGetAppModuleState() { return &ProgramState(); }

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state) {
  // Returns the effective previous state, never null, so a caller that restores it sets the
  // pointer explicitly even where it was null before.
  AFX_MODULE_STATE* previous = AfxGetModuleState();
  tlsCurrentState = state;
  return previous;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR appName) : moduleState_(AfxGetModuleState()) {
  m_hInstance = moduleState_->m_hCurrentInstanceHandle;
  // The name is copied with strdup so it outlives the caller's argument, and the destructor frees
  // it.
  m_pszAppName = strdup(appName ? appName : NameFromModuleFile(m_hInstance).c_str());
  moduleState_->m_pCurrentWinApp = this;
  moduleState_->m_lpszCurrentAppName = m_pszAppName;
}

CWinApp::~CWinApp() {
  // Clears the state's entries only if no other application object has replaced this one since.
  if (moduleState_->m_pCurrentWinApp == this) {
    moduleState_->m_pCurrentWinApp = nullptr;
    moduleState_->m_lpszCurrentAppName = nullptr;
  }
  free(const_cast<char*>(m_pszAppName));
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

HICON CWinApp::LoadIcon(UINT id) const { return LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)); }

CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }
HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
void AfxSetResourceHandle(HINSTANCE module) { AfxGetModuleState()->m_hCurrentResourceHandle = module; }

LPCSTR AfxGetAppName() {
  LPCSTR name = AfxGetModuleState()->m_lpszCurrentAppName;
  return name ? name : "";
}

int AfxMessageBox(LPCSTR text, UINT type, UINT) { return MessageBoxA(GetActiveWindow(), text, AfxGetAppName(), type); }

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
  CString prompt;
  // If the string resource is missing, prompt stays empty and the box shows no text.
  prompt.LoadString(promptId);
  return AfxMessageBox(prompt, type, helpId);
}
