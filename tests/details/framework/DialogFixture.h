#pragma once
// The settings dialog with pages of the test's own: recording pages offered
// through a COM class that the test registers, in a scratch installation.
#include <optional>
#include <string>
#include <vector>

#include "FakeCom.h"
#include "RecordingPage.h"
#include "SettingsDialogUser.h"
#include "SettingsInstallation.h"

namespace dialog_test {

using namespace kvtest;

// The COM class that hands out the recording factory, and its locator.
inline const CLSID kRecordingClass = {0x5d0c6a3e, 0x1b7f, 0x4c55, {0x9a, 0x51, 0x2f, 0x2b, 0x7c, 0x1d, 0x9e, 0x01}};
inline const char* const kRecordingLocator = "[{5d0c6a3e-1b7f-4c55-9a51-2f2b7c1d9e01}]";

// The page list's entries: "internal" pages and the recording pages.
inline std::string Entry(const std::string& name, const std::string& classid, const std::string& locator,
                         const std::string& nested = "") {
  return PageEntry(name, classid, locator, nested);
}

class RecordingInstallation : public SettingsInstallation {
 public:
  RecordingInstallation()
      : registration_(kRecordingClass, nullptr,
                      [this] { return static_cast<IUnknown*>(new framework_test::FakeProvider(&factory, S_OK)); }) {}

  std::string LastPage() { return Value("MRU_SETTINGS"); }
  void SetLastPage(const std::string& title) { SetValue("MRU_SETTINGS", title); }

  RecordingFactory factory;
  std::vector<std::string> log;

 private:
  framework_test::RegisteredClass registration_;
};

}  // namespace dialog_test
