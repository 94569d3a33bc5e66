#pragma once
// A project page's file-name field: an edit control with a browse button,
// whose name may be checked by an attached validator.
#include <mfc/afxwin.h>

#include <string>

#include "framework/FileNameValidatorPtr.h"

namespace kvsettings {

class CPropFile {
 public:
  // The edit control is not owned and may be null.
  explicit CPropFile(CWnd* edit);
  virtual ~CPropFile();
  CPropFile(const CPropFile&) = delete;
  CPropFile& operator=(const CPropFile&) = delete;

  void SetInitialDirectory(const std::string& directory);
  // Description and pattern pairs, every part followed by '|', one more '|' at the end.
  void SetFilter(const std::string& filter);
  void SetDefaultExtension(const std::string& extension);
  void SetTitle(const std::string& title);

  // Lets the user choose a file and puts an accepted path into the edit
  // control; a rejected one empties it. A chosen path is checked on its file,
  // not on the dialog's directory part.
  virtual void Browse();
  // True without a validator; otherwise the verdict, which IsValid keeps.
  virtual bool ValidateName(const std::string& name);
  // Checks the edit control's text and tells the user when it is rejected.
  virtual void ValidateEditText();
  virtual bool IsValid();
  // Not owned: the page keeps the holder alive while the field is used.
  virtual void SetValidator(CFileNameValidatorPtr* validator);

 private:
  bool AcceptsChosen(const std::string& path);

  CWnd* edit_;
  std::string initialDirectory_;
  std::string filter_;
  std::string defaultExtension_;
  std::string title_;
  bool valid_ = true;
  CFileNameValidatorPtr* validator_ = nullptr;
};

}  // namespace kvsettings
