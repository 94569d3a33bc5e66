#pragma once
// Test pages that record every page operation the settings dialog calls, in
// one log shared by all pages, and answer as the test tells them.
#include <kvsettings/FactoryEx.h>
#include <kvsettings/PropDialogTemplateEx.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "recording_resource.h"

namespace dialog_test {

class CRecordingPage : public kvsettings::CPropDialogTemplateEx {
  DECLARE_DYNAMIC(CRecordingPage)
 public:
  CRecordingPage(std::string name, std::vector<std::string>& log, UINT templateId = IDD_RECORDING_PAGE);

  bool validates = true;
  bool applies = true;
  bool leaves = true;
  bool modified = false;
  bool ownResources = true;  // the template is in the test program
  Kvn::iAppConfiguration* store = nullptr;
  kvsettings::CProjectConfiguration* context = nullptr;

  void SetHelp(const char* topic, const char* book);

  bool CreatePageWindow(CWnd* parent) override;
  bool OnPageOK() override { return Record("OK", applies); }
  bool OnPageApply() override { return Record("Apply", applies); }
  bool OnPageCancel() override { return Record("Cancel", true); }
  bool OnPageShow() override { return Record("Show", true); }
  bool QueryLeavePage() override { return Record("Leave", leaves); }
  bool ValidatePage() override { return Record("Validate", validates); }
  bool IsPageModified() override { return Record("Modified", modified); }
  void SetAppConfiguration(Kvn::iAppConfiguration* configuration) override;
  void SetProjectConfiguration(kvsettings::CProjectConfiguration* configuration) override;

 private:
  bool Record(const char* operation, bool result);

  std::string name_;
  std::vector<std::string>& log_;
};

// A version-2 factory whose pages are made by the test beforehand.
class RecordingFactory : public kvsettings::CFactoryEx {
 public:
  CRecordingPage& AddPage(const std::string& pageId, std::vector<std::string>& log, UINT templateId = IDD_RECORDING_PAGE);
  CRecordingPage& Page(const std::string& pageId) { return *pages_.at(pageId); }

 private:
  std::map<std::string, std::unique_ptr<CRecordingPage>> pages_;
};

}  // namespace dialog_test
