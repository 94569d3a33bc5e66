#pragma once
// Shared by the framework tests: a window to put pages in, the error stream
// captured, and pages that record what the framework calls on them.
#include <kvsettings/PropDialogTemplateEx.h>
#include <mfc/afxwin.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace framework_test {

// Stands in for the settings dialog's page frame.
class PageFrame {
 public:
  PageFrame() { frame_.CreateEx(0, "Static", "", WS_POPUP, RECT{0, 0, 600, 400}, nullptr, 0); }
  CWnd* get() { return &frame_; }

 private:
  CWnd frame_;
};

// What is written to std::cerr while this object lives.
class CapturedErrors {
 public:
  CapturedErrors() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedErrors() { std::cerr.rdbuf(saved_); }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* saved_;
};

// Records the framework's calls in order. Its template is the empty page's,
// which every module linking the library's objects has.
template <class Base>
class CProbe : public Base {
 public:
  static constexpr UINT kTemplate = 1174;
  explicit CProbe(CWnd* parent) : Base(kTemplate, parent) { ++constructed; }
  ~CProbe() override {
    ++destroyed;
    if (this->m_hWnd) ++destroyedWithWindow;
  }

  bool CreatePageWindow(CWnd* parent) override {
    calls.push_back("window");
    stateAtWindow = AfxGetModuleState();
    return Base::CreatePageWindow(parent);
  }

  static inline int constructed = 0;
  static inline int destroyed = 0;
  static inline int destroyedWithWindow = 0;
  std::vector<std::string> calls;
  AFX_MODULE_STATE* stateAtWindow = nullptr;
};

using CPlainProbePage = CProbe<kvsettings::CPropDialogTemplate>;

class CProbePage : public CProbe<kvsettings::CPropDialogTemplateEx> {
 public:
  using CProbe::CProbe;
  void SetAppConfiguration(Kvn::iAppConfiguration* store) override {
    calls.push_back("store");
    this->store = store;
  }
  void SetProjectConfiguration(kvsettings::CProjectConfiguration* context) override {
    calls.push_back("context");
    this->context = context;
  }

  Kvn::iAppConfiguration* store = nullptr;
  kvsettings::CProjectConfiguration* context = nullptr;
};

}  // namespace framework_test
