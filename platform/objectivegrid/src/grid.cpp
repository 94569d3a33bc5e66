#include <objectivegrid/grid.h>
#include <win32/window.h>

namespace {
UINT initialisedVersion = 0;
// Grids live on the user-interface thread only.
int userActions = 0;
}  // namespace

// The kit's window class, for the custom controls of dialog templates; the
// grid object subclasses the window it is placed on.
void GridLibraryInit(UINT version, void*, void*) {
  initialisedVersion = version;
  WNDCLASSA windowClass;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = "GXWND";
  RegisterClassA(&windowClass);
}

void GridLibraryTerminate() { initialisedVersion = 0; }

UINT objectivegrid::InitialisedGridVersion() { return initialisedVersion; }

BOOL GXDiscardNcActivate() { return userActions > 0 ? TRUE : FALSE; }

objectivegrid::UserActionScope::UserActionScope() { ++userActions; }

objectivegrid::UserActionScope::~UserActionScope() { --userActions; }
