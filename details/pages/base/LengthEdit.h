#pragma once
// The edit of a length field. It knows whether its text has changed since
// the field last wrote it: by typing, by the arrows, by anything.
#include <mfc/afxwin.h>

namespace kvsettings {

class CLengthEdit : public CEdit {
 public:
  bool Edited() const { return edited_; }
  void ClearEdited() { edited_ = false; }

 private:
  void OnChange() { edited_ = true; }

  bool edited_ = false;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
