#pragma once
// The "PCB" page: three file names of a board-layout set-up and four
// switches. It reads and stores nothing; its values last as long as the
// settings dialog.
#include <kvsettings/PropDialogTemplate.h>

#include <array>

#include "pages/base/BrowsedFileField.h"

namespace kvsettings {

class CPCBDialog : public CPropDialogTemplate {
  DECLARE_DYNAMIC(CPCBDialog)
 public:
  explicit CPCBDialog(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnBrowse(UINT buttonId);

  std::array<CBrowsedFileField, 3> files_;
  std::array<CButton, 4> switches_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
