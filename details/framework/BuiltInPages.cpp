/*
 * Registers the built-in settings pages with a CFactory from one table. Each row gives the page
 * identifier, whether the page needs an open project, and the factory member template instance
 * that registers the page type. RegisterBuiltInPages walks the table in order and skips rows that
 * need a project when none is open, so the factory receives the remaining pages in table order.
 */
#include "framework/BuiltInPages.h"

#include <kvsettings/Factory.h>

#include <string>

#include "framework/EmptyDialog.h"
#include "pages/colour/ColorDialog.h"
#include "pages/colour/ObjectColorDialog.h"
#include "pages/editor/DisplayDialog.h"
#include "pages/editor/FixedFunctionsDialog.h"
#include "pages/editor/FontDialog.h"
#include "pages/editor/GeneralDialog.h"
#include "pages/editor/GlobalNetsDialog.h"
#include "pages/editor/GridDialog.h"
#include "pages/editor/MetricsDialog.h"
#include "pages/editor/NetsDialog.h"
#include "pages/editor/NewObjectDialog.h"
#include "pages/editor/NewSheetDialog.h"
#include "pages/editor/PanAndZoomDialog.h"
#include "pages/editor/RunOnStartupDialog.h"
#include "pages/project/BordersDialog.h"
#include "pages/project/CentralLibraryDialog.h"
#include "pages/project/LibrariesDialog.h"
#include "pages/project/NetNameDelimiter.h"
#include "pages/project/PCBDialog.h"
#include "pages/project/PartoraDialog.h"
#include "pages/project/ComponentKindsDialog.h"
#include "pages/project/ProjectDialog.h"

namespace kvsettings {

namespace {

// Whether a page may be registered without an open project.
enum class Needs { Nothing, Project };

struct BuiltInPage {
  // Passed to the factory as the identifier text of the page.
  const char* pageId;
  Needs needs;
  // A pointer to a CFactory member, called on the given factory through .* so that each row can
  // name a different page class.
  void (CFactory::*registerPage)(const std::string& pageId);
};

// One row per page, in registration order.
const BuiltInPage kBuiltInPages[] = {
    {"Pan and Zoom", Needs::Nothing, &CFactory::registerPage<CPanAndZoomDialog>},
    {"Advanced", Needs::Nothing, &CFactory::registerPage<CGeneralDialog>},
    {"Metrics", Needs::Nothing, &CFactory::registerPage<CMetricsDialog>},
    {"Grid", Needs::Nothing, &CFactory::registerPage<CGridDialog>},
    {"Nets", Needs::Nothing, &CFactory::registerPage<CNetsDialog>},
    {"Font Mappings", Needs::Nothing, &CFactory::registerPage<CFontDialog>},
    {"New Sheet", Needs::Nothing, &CFactory::registerPage<CNewSheetDialog>},
    {"Global Nets", Needs::Nothing, &CFactory::registerPage<CGlobalNetsDialog>},
    {"Run on Startup", Needs::Nothing, &CFactory::registerPage<CRunOnStartupDialog>},
    {"New Object", Needs::Nothing, &CFactory::registerPage<CNewObjectDialog>},
    {"Empty", Needs::Nothing, &CFactory::registerPage<CEmptyDialog>},
    {"Fixed Functions", Needs::Project, &CFactory::registerPage<CFixedFunctionsDialog>},
    {"Display", Needs::Nothing, &CFactory::registerPage<CDisplayDialog>},
    {"Borders", Needs::Project, &CFactory::registerPage<CBordersDialog>},
    {"Color Schemes", Needs::Nothing, &CFactory::registerPage<CColorDialog>},
    {"Objects", Needs::Nothing, &CFactory::registerPage<CObjectColorDialog>},
    {"PCB", Needs::Nothing, &CFactory::registerPage<CPCBDialog>},
    {"NetNameDelimiter", Needs::Project, &CFactory::registerPage<CNetNameDelimiter>},
    {"PartoraDialog", Needs::Project, &CFactory::registerPage<CPartoraDialog>},
    {"Central Library", Needs::Project, &CFactory::registerPage<CCentralLibraryDialog>},
    {"Symbol Libraries", Needs::Project, &CFactory::registerPage<CLibrariesDialog>},
    {"Special Components", Needs::Project, &CFactory::registerPage<CSpecialComponentsDialog>},
    {"Netlist Project", Needs::Project, &CFactory::registerPage<CProjectDialog>},
};

}  // namespace

void RegisterBuiltInPages(CFactory& factory, bool projectOpen) {
  for (const BuiltInPage& page : kBuiltInPages) {
    // Rows marked Project are skipped when projectOpen is false; e.g. with no project, "Fixed
    // Functions" is skipped while "Display" after it is still registered, and the rest keep their
    // order.
    if (page.needs == Needs::Nothing || projectOpen) (factory.*page.registerPage)(page.pageId);
  }
}

}  // namespace kvsettings
