/*
 * Implements the recording test pages and their factory. Each page call appends "name:operation"
 * to the shared log and returns the answer the test has set. AddPage keeps the page and registers
 * a starter that hands it out under its id.
 */
#include "RecordingPage.h"

#include <kvsettings/FactoryEx.h>
#include <mfc/afxwin.h>

#include <utility>

namespace dialog_test {

// Registers the class for MFC runtime checks; this class name appears in the page creation error
// line.
IMPLEMENT_DYNAMIC(CRecordingPage, kvsettings::CPropDialogTemplateEx)

CRecordingPage::CRecordingPage(std::string name, std::vector<std::string>& log, UINT templateId)
    : CPropDialogTemplateEx(templateId, nullptr), name_(std::move(name)), log_(log) {
  SetPageName(name_.c_str());
}

void CRecordingPage::SetHelp(const char* topic, const char* book) {
  m_helpTopic = topic;
  m_helpBook = book;
}

// The page's template is in the test program, not in the library.
bool CRecordingPage::CreatePageWindow(CWnd* parent) {
  Record("Create", true);
  // With ownResources off, the current module state stays in force, so a template the library
  // lacks fails and is reported.
  if (!ownResources) return CPropDialogTemplateEx::CreatePageWindow(parent);
  // The application's state is current for this call only, so the template is looked up in the
  // test program's resources.
  AFX_MANAGE_STATE(AfxGetAppModuleState());
  return CPropDialogTemplateEx::CreatePageWindow(parent);
}

void CRecordingPage::SetAppConfiguration(Kvn::iAppConfiguration* configuration) {
  Record("SetAppConfiguration", true);
  store = configuration;
}

void CRecordingPage::SetProjectConfiguration(kvsettings::CProjectConfiguration* configuration) {
  Record("SetProjectConfiguration", true);
  context = configuration;
}

bool CRecordingPage::Record(const char* operation, bool result) {
  log_.push_back(name_ + ":" + operation);
  return result;
}

CRecordingPage& RecordingFactory::AddPage(const std::string& pageId, std::vector<std::string>& log, UINT templateId) {
  // operator[] replaces any page already kept under this id; the map owns the page while the
  // starter gets only a raw pointer.
  auto& page = pages_[pageId];
  page = std::make_unique<CRecordingPage>(pageId, log, templateId);
  auto starter = std::make_unique<kvsettings::CFactory::CDialogStarter>();
  starter->setPage(page.get());
  addStarter(pageId, std::move(starter));
  return *page;
}

}  // namespace dialog_test
