/*
 * Defines theApp, the library's only CSettings object; MFC calls its start-up and shut-down steps
 * when the library loads and unloads.
 */
#include "Settings.h"

#include <kvn/ConfigValues.h>
#include <objectivegrid/grid.h>

namespace {
constexpr UINT kGridKitVersion = 0x710;
}

BEGIN_MESSAGE_MAP(CSettings, CWinApp)
END_MESSAGE_MAP()

CSettings::CSettings() : CWinApp(nullptr) {}

BOOL CSettings::InitInstance() {
  // The grid library is started before the base class initialises.
  GridLibraryInit(kGridKitVersion, nullptr, nullptr);
  CWinApp::InitInstance();
  SetBaseResolution(Kvn::Metrics::Resolution(Kvn::Metrics::Resolution::TenNanometre));  // resolution id 2
  return TRUE;
}

int CSettings::ExitInstance() {
  // The grid library stops before the base class exits, which is the reverse of the start-up
  // order.
  GridLibraryTerminate();
  return CWinApp::ExitInstance();
}

CSettings theApp;
