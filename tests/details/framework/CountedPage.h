#pragma once
// A recording page made by a factory's lazy starter, as the library's own
// pages are made, that counts the pages of its kind alive.
#include <string>
#include <vector>

#include "RecordingPage.h"

namespace dialog_test {

class CCountedPage : public CRecordingPage {
 public:
  explicit CCountedPage(CWnd*) : CRecordingPage("Counted", log) { ++alive; }
  ~CCountedPage() override { --alive; }

  static inline int alive = 0;
  static inline std::vector<std::string> log;
};

}  // namespace dialog_test
