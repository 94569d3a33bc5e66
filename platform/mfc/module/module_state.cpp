// Linked into every module that has a module state of its own (the settings
// library, each plug-in). Its objects are hidden, so each module has its own.
#include <mfc/app.h>
#include <win32/resources.h>

#include <string>

namespace {

const int anchor = 0;

// Made while the module loads, before any of its other static objects, so
// an application object constructed there finds this module's state current.
struct ModuleLoad {
  AFX_MODULE_STATE state;
  AFX_MODULE_STATE* previous = nullptr;

  ModuleLoad() {
    state.m_hCurrentInstanceHandle = win32::ModuleOf(&anchor);
    state.m_hCurrentResourceHandle = state.m_hCurrentInstanceHandle;
    previous = AfxSetModuleState(&state);
  }
};

__attribute__((init_priority(101))) ModuleLoad moduleLoad;

}  // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() { return &moduleLoad.state; }

// Called by the module's last static object: the module has loaded.
void KvModuleLoaded() {
  AFX_MODULE_STATE* previous = moduleLoad.previous;
  if (CWinApp* app = moduleLoad.state.m_pCurrentWinApp) app->InitInstance();
  AfxSetModuleState(previous);
}

// Called when the module unloads, before its static objects are destroyed.
void KvModuleUnloading() {
  AFX_MANAGE_STATE(&moduleLoad.state);
  if (CWinApp* app = moduleLoad.state.m_pCurrentWinApp) app->ExitInstance();
}
