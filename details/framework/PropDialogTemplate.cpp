#include <helplink/olh.h>
#include <kvsettings/PropDialogTemplate.h>

#include <iostream>

namespace kvsettings {

IMPLEMENT_DYNAMIC(CPropDialogTemplate, CDialog)

CPropDialogTemplate::CPropDialogTemplate(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CPropDialogTemplate::~CPropDialogTemplate() = default;

const char* CPropDialogTemplate::GetPageName() { return pageName_.c_str(); }

void CPropDialogTemplate::SetPageName(const char* name) { pageName_ = name ? name : ""; }

UINT CPropDialogTemplate::GetPageIDD() { return m_nIDTemplate; }

bool CPropDialogTemplate::CreatePageWindow(CWnd* parent) {
  if (!Create(m_nIDTemplate, parent)) {
    const char* appName = AfxGetModuleState()->m_lpszCurrentAppName;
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
