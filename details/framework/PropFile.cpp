/*
 * Implements the file-name field. Browse opens a file-open dialog set up from the stored
 * directory, filter, extension and title. ValidateEditText checks text the user typed. Both routes
 * consult the optional validator, keep its verdict in valid_ for IsValid, and show the same
 * rejection message box when it fails.
 */
#include "framework/PropFile.h"

namespace kvsettings {

namespace {

void ShowRejection() { AfxMessageBox("Incorrect file name!", MB_OK); }

// An empty text leaves the file dialog's own default.
LPCSTR OrDefault(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

CPropFile::CPropFile(CWnd* edit) : edit_(edit) {}

CPropFile::~CPropFile() = default;

void CPropFile::SetInitialDirectory(const std::string& directory) { initialDirectory_ = directory; }
void CPropFile::SetFilter(const std::string& filter) { filter_ = filter; }
void CPropFile::SetDefaultExtension(const std::string& extension) { defaultExtension_ = extension; }
void CPropFile::SetTitle(const std::string& title) { title_ = title; }

void CPropFile::Browse() {
  // TRUE makes this an open dialog; the OrDefault pointers point into the members, which stay
  // unchanged while DoModal runs.
  CFileDialog dialog(TRUE, OrDefault(defaultExtension_), nullptr, 0, OrDefault(filter_));
  dialog.m_ofn.lpstrTitle = OrDefault(title_);
  dialog.m_ofn.lpstrInitialDir = OrDefault(initialDirectory_);
  if (dialog.DoModal() != IDOK) return;

  std::string path = dialog.GetPathName().GetString();
  bool accepted = AcceptsChosen(path);
  if (!accepted) ShowRejection();
  // A rejected choice clears the field, so the control never holds a path the validator refused.
  if (edit_) edit_->SetWindowText(accepted ? path.c_str() : "");
}

bool CPropFile::ValidateName(const std::string& name) {
  // Without a validator, valid_ is left as it was, which is true unless an earlier validator set
  // it.
  if (!validator_) return true;
  valid_ = validator_->isValid(name);
  return valid_;
}

bool CPropFile::AcceptsChosen(const std::string& path) {
  if (!validator_) return true;
  valid_ = validator_->isValidChosen(path);
  return valid_;
}

void CPropFile::ValidateEditText() {
  if (!edit_) return;
  CString text;
  edit_->GetWindowText(text);
  if (!ValidateName(text.GetString())) ShowRejection();
}

bool CPropFile::IsValid() { return valid_; }

void CPropFile::SetValidator(CFileNameValidatorPtr* validator) { validator_ = validator; }

}  // namespace kvsettings
