#include "pages/editor/RunOnStartupDialog.h"

#include <cstdlib>

#include "pages/editor/SplitText.h"
#include "resource.h"

namespace kvsettings {

namespace {
constexpr DWORD kFileEditorStyle = 0xf3e;

// Every line of a list box, the empty last one included.
std::vector<CString> Lines(SECListBoxEditor& editor) {
  CListBox* listBox = editor.ListEditorGetListBox();
  std::vector<CString> lines(static_cast<std::size_t>(listBox->GetCount()));
  for (std::size_t i = 0; i < lines.size(); ++i) listBox->GetText(static_cast<int>(i), lines[i]);
  return lines;
}
}  // namespace

// The page's run-time record names CDialog as its base, as every page's does.
IMPLEMENT_DYNAMIC(CRunOnStartupDialog, CDialog)

CRunOnStartupDialog::CRunOnStartupDialog(CWnd*)
    : CEditorPage({IDD_RUN_ON_STARTUP, "Run on Startup", "KV_SETUP_SETTINGS_RUN_ON_STARTUP"}) {}

void CRunOnStartupDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  forms_.Exchange(dx);
  scripts_.Exchange(dx);
}

BOOL CRunOnStartupDialog::OnInitDialog() {
  forms_.editor.ListEditorInitialize(this, IDC_FORMS_LIST, kFileEditorStyle);
  forms_.editor.SetWindowText("Forms:");
  scripts_.editor.ListEditorInitialize(this, IDC_SCRIPTS_LIST, kFileEditorStyle);
  scripts_.editor.SetWindowText("Scripts:");

  // Without WDIR there is no directory list; it reads as an empty one.
  const char* wdir = std::getenv("WDIR");
  std::vector<CString> directories;
  SplitText(wdir ? wdir : "", ';', directories);
  path_ = directories.front() + "\\scripts.ini";

  forms_.file.Setup(path_, IDS_FORM_KEY);
  forms_.file.Load(forms_.texts);
  scripts_.file.Setup(path_, IDS_SCRIPT_KEY);
  scripts_.file.Load(scripts_.texts);
  return CEditorPage::OnInitDialog();
}

bool CRunOnStartupDialog::OnPageApply() {
  // Both lists are written even when the first fails, each telling its own failure.
  bool formsStored = forms_.file.Store(Lines(forms_.editor));
  bool scriptsStored = scripts_.file.Store(Lines(scripts_.editor));
  return formsStored && scriptsStored;
}

}  // namespace kvsettings
