/*
 * Binds an edit and a browse button to one value under "DesignInfo" in the project. It keeps the
 * text last loaded or stored, so Store writes only a changed text unless StoreAlways was called.
 */
#include "pages/base/ProjectFileField.h"

namespace kvsettings {

namespace {
constexpr const char* kDesignInfo = "DesignInfo";
}  // namespace

CProjectFileField::CProjectFileField(int editId, int browseId, const char* key, const FileDialogTexts& dialog)
    : editId_(editId), browseId_(browseId), key_(key), dialog_(dialog) {}

void CProjectFileField::Bind(CDataExchange* dx) {
  DDX_Control(dx, editId_, edit_);
  DDX_Control(dx, browseId_, browse_);
}

std::string CProjectFileField::Text() const {
  CString text;
  edit_.GetWindowText(text);
  return text.GetString();
}

void CProjectFileField::Load(CProjectConfiguration& context) {
  stored_ = context.project->GetProjectValue(kDesignInfo, key_);
  SetText(stored_);
}

void CProjectFileField::Store(CProjectConfiguration& context) {
  std::string text = Text();
  // For example, "a.lib" loaded and left as it is returns here; retyped as "b.lib", stored_
  // becomes "b.lib" before StoreValue passes it on.
  if (text == stored_ && !always_) return;
  stored_ = text;
  StoreValue(context, text);
}

void CProjectFileField::StoreValue(CProjectConfiguration& context, const std::string& text) {
  context.project->SetProjectValue(kDesignInfo, key_, text);
}

bool CProjectFileField::OnClicked(UINT id) {
  // Any other id returns false, so the page offers the click to its next field.
  if (static_cast<int>(id) != browseId_) return false;
  file_.SetTitle(dialog_.title);
  file_.SetFilter(dialog_.filter);
  file_.SetDefaultExtension(dialog_.defaultExtension);
  file_.Browse();
  return true;
}

}  // namespace kvsettings
