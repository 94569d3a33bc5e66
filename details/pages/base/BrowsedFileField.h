#pragma once
// A file-name edit with its browse button whose file dialog is fixed by the
// page: title, file type (its filter and default extension) and starting
// folder. A validator of the given mode judges typed and chosen names.
#include <mfc/afxwin.h>

#include "framework/FileNameValidatorPtr.h"
#include "framework/PropFile.h"

namespace kvsettings {

struct BrowsedFile {
  int editId;
  int browseId;
  const char* title;
  const char* fileType;
  const char* startFolder;
};

class CBrowsedFileField {
 public:
  CBrowsedFileField(const BrowsedFile& file, int validatorMode);

  void Bind(CDataExchange* dx);
  bool BrowsesWith(UINT buttonId) const { return static_cast<int>(buttonId) == file_.browseId; }
  void Browse();

 private:
  BrowsedFile file_;
  CEdit edit_;
  CButton browse_;
  CFileNameValidatorPtr validator_;
  CPropFile field_{&edit_};
};

}  // namespace kvsettings
