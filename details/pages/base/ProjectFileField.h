#pragma once
// A file named by a value of the project file ("DesignInfo" and a key): an
// edit with a browse button. The value is stored exactly as typed, and only
// when it differs from what was last loaded or stored, unless the page
// stores it always; what a stored value must check or bring along is the
// kind of file's own rule.
#include <string>

#include "framework/PropFile.h"
#include "pages/base/ProjectField.h"

namespace kvsettings {

// The file dialog of a browse button.
struct FileDialogTexts {
  const char* title;
  const char* filter;
  const char* defaultExtension;
};

class CProjectFileField : public CProjectField {
 public:
  CProjectFileField(int editId, int browseId, const char* key, const FileDialogTexts& dialog);

  void Bind(CDataExchange* dx) override;
  void Load(CProjectConfiguration& context) override;
  void Store(CProjectConfiguration& context) override;
  void Remember() override { shown_ = Text(); }
  bool ChangedSinceShown() const override { return Text() != shown_; }
  void RestoreShown() override { SetText(shown_); }
  bool OnClicked(UINT id) override;
  // Every Apply stores the value (and brings along what it must), changed or not.
  CProjectFileField& StoreAlways() {
    always_ = true;
    return *this;
  }

 protected:
  std::string Text() const;
  void SetText(const std::string& text) { edit_.SetWindowText(text.c_str()); }
  // The page the field's messages belong to.
  CWnd& Page() const { return *edit_.GetParent(); }
  // Hands a changed (or always stored) value to the project; a kind of file
  // that brings more along adds it before or after.
  virtual void StoreValue(CProjectConfiguration& context, const std::string& text);

 private:
  int editId_;
  int browseId_;
  const char* key_;
  FileDialogTexts dialog_;
  CEdit edit_;
  CButton browse_;
  CPropFile file_{&edit_};
  std::string stored_;  // as last loaded from or stored into the project
  std::string shown_;   // as shown when the page was last shown
  bool always_ = false;
};

}  // namespace kvsettings
