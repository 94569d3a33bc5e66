/*
 * Assembles the Netlist Project page from its fields and fixes the order in which they are stored.
 */
#include "pages/project/ProjectDialog.h"

#include "pages/project/LayoutToolField.h"
#include "pages/project/ListFileField.h"
#include "pages/project/PropertyDefinitionsField.h"
#include "pages/project/ServerNameField.h"
#include "resource.h"

namespace kvsettings {

IMPLEMENT_DYNAMIC(CProjectDialog, CDialog)

CProjectDialog::CProjectDialog(CWnd*) : CProjectPage({IDD_NETLIST_PROJECT, "Netlist Project"}, Leaving::Asks) {
  // The four file fields are marked StoreAlways; the server and layout tool fields are not.
  CProjectField& special = AddField<CListFileField>(kSpecialComponentsFile).StoreAlways();
  CProjectField& borders = AddField<CListFileField>(kBorderSymbolsFile).StoreAlways();
  CProjectField& buses = AddField<CListFileField>(kBusContentsFile).StoreAlways();
  CProjectField& definitions =
      AddField<CPropertyDefinitionsField>(IDC_PROPERTY_DEFINITIONS_FILE, IDC_BROWSE_PROPERTY_DEFINITIONS).StoreAlways();
  CProjectField& server = AddField<CServerNameField>(IDC_USE_REMOTE_SERVER, IDC_SERVER_NAME);
  CProjectField& tool = AddField<CLayoutToolField>(
      IDC_LAYOUT_TOOL, CustomLayoutFileIds{IDC_CUSTOM_CONSTRAINTS, IDC_CONSTRAINTS_FILE, IDC_BROWSE_CONSTRAINTS},
      CustomLayoutFileIds{IDC_CUSTOM_LAYOUT_CONFIGURATION, IDC_LAYOUT_CONFIGURATION_FILE,
                          IDC_BROWSE_LAYOUT_CONFIGURATION});
  // The store order differs from the order in which the fields were added. The server comes first,
  // then bus contents ahead of special components and border symbols, then definitions and the
  // layout tool.
  StoreInOrder({&server, &buses, &special, &borders, &definitions, &tool});
}

}  // namespace kvsettings
