#include <helplink/olh.h>
#include <kvsettings/PropDialogTemplate.h>
#include <win32/resources.h>

#include <iostream>
#include <optional>

namespace kvsettings {

IMPLEMENT_DYNAMIC(CPropDialogTemplate, CDialog)

CPropDialogTemplate::CPropDialogTemplate(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CPropDialogTemplate::~CPropDialogTemplate() = default;

const char* CPropDialogTemplate::GetPageName() { return pageName_.c_str(); }

void CPropDialogTemplate::SetPageName(const char* name) { pageName_ = name ? name : ""; }

UINT CPropDialogTemplate::GetPageIDD() { return m_nIDTemplate; }

bool CPropDialogTemplate::CreatePageWindow(CWnd* parent) {
  const char* appName = AfxGetModuleState()->m_lpszCurrentAppName;
  // A host that shows a page of this library in a window of its own (a
  // provider's top-level page) calls with its own module state current; a
  // template its resources do not hold is then taken from this library's.
  std::optional<AFX_MAINTAIN_STATE2> ownResources;
  if (!win32::FindDialogTemplate(AfxGetResourceHandle(), m_nIDTemplate)) ownResources.emplace(AfxGetStaticModuleState());
  if (!Create(m_nIDTemplate, parent)) {
    std::cerr << "KvSettings: Cannot create property page dialog '" << GetRuntimeClass()->m_lpszClassName
              << "' with IDD=" << m_nIDTemplate << " and state in" << "'" << (appName ? appName : "") << "'"
              << std::endl;
  }
  return true;
}

bool CPropDialogTemplate::OnPageOK() { return true; }
bool CPropDialogTemplate::OnPageApply() { return true; }
bool CPropDialogTemplate::OnPageCancel() { return true; }
bool CPropDialogTemplate::OnPageShow() { return true; }
bool CPropDialogTemplate::QueryLeavePage() { return true; }
bool CPropDialogTemplate::ValidatePage() { return true; }
bool CPropDialogTemplate::IsPageModified() { return false; }

int CPropDialogTemplate::ShowPageHelp() { return OlhHelpCall(m_helpBook, m_helpTopic, 0); }

BOOL CPropDialogTemplate::PreTranslateMessage(MSG*) { return FALSE; }

void CPropDialogTemplate::OnOK() {}
void CPropDialogTemplate::OnCancel() {}

}  // namespace kvsettings
