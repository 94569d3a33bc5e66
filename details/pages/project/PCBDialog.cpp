/*
 * The PCB page holds three browsed file fields and four check buttons. DoDataExchange binds each
 * file field and ties each switch to its control. One command range sends every browse button to
 * OnBrowse, which asks each field whether the button is its own. All three file fields are judged
 * as readable files.
 */
#include "pages/project/PCBDialog.h"

#include <cstddef>

#include "resource.h"

namespace kvsettings {

namespace {
// A plain name of a readable file; a browsed path is judged on its file.
constexpr int kReadableFile = 0;
// The order here matches switches_ index for index, so DDX_Control pairs them by position.
const int kSwitches[] = {IDC_PCB_CONSTRAINTS_IN_RVN, IDC_PCB_AUTOMATIC_UPDATE, IDC_PCB_FORWARD_ANNOTATION,
                         IDC_PCB_BACK_ANNOTATION};
}  // namespace

IMPLEMENT_DYNAMIC(CPCBDialog, CDialog)

BEGIN_MESSAGE_MAP(CPCBDialog, CPropDialogTemplate)
  ON_COMMAND_RANGE(IDC_PCB_BROWSE_PROJECT_FILE, IDC_PCB_BROWSE_CONFIGURATION_FILE, OnBrowse)
END_MESSAGE_MAP()

CPCBDialog::CPCBDialog(CWnd* parent)
    : CPropDialogTemplate(IDD_PCB, parent),
      files_{CBrowsedFileField({IDC_PCB_PROJECT_FILE, IDC_PCB_BROWSE_PROJECT_FILE, "Project File", ".prj", "c:\\"},
                               kReadableFile),
             CBrowsedFileField(
                 {IDC_PCB_LAYOUT_TEMPLATE, IDC_PCB_BROWSE_LAYOUT_TEMPLATE, "LayoutTemplate", ".tpl", "c:\\"},
                 kReadableFile),
             CBrowsedFileField({IDC_PCB_CONFIGURATION_FILE, IDC_PCB_BROWSE_CONFIGURATION_FILE, "Configuratoin file",
                                ".cnf", "c:\\"},
                               kReadableFile)} {
  SetPageName("PCB");
}

void CPCBDialog::DoDataExchange(CDataExchange* dx) {
  CPropDialogTemplate::DoDataExchange(dx);
  for (CBrowsedFileField& file : files_) file.Bind(dx);
  // Both arrays are walked to their full size; kSwitches must hold at least as many ids as
  // switches_.
  for (std::size_t i = 0; i < switches_.size(); ++i) DDX_Control(dx, kSwitches[i], switches_[i]);
}

void CPCBDialog::OnBrowse(UINT buttonId) {
  for (CBrowsedFileField& file : files_) {
    // Each field that claims the button id opens its file dialog; an id that belongs to no field
    // does nothing.
    if (file.BrowsesWith(buttonId)) file.Browse();
  }
}

}  // namespace kvsettings
