#include "pages/editor/RunOnStartupDialog.h"

#include <cstdlib>

#include "pages/editor/ListBoxLines.h"
#include "pages/editor/SplitText.h"
#include "resource.h"

namespace kvsettings {

namespace {
constexpr DWORD kFileEditorStyle = 0xf3e;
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
  // Every line counts, the empty last one included.
  return ScriptsIni::Store({{&forms_.file, ListBoxLines(*forms_.editor.ListEditorGetListBox())},
                            {&scripts_.file, ListBoxLines(*scripts_.editor.ListEditorGetListBox())}});
}

}  // namespace kvsettings
