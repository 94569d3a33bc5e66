#pragma once
// "New Property": a property name and its value.
#include <mfc/afxwin.h>

namespace kvsettings {

class CNewAttributeDialog : public CDialog {
  DECLARE_DYNAMIC(CNewAttributeDialog)
 public:
  explicit CNewAttributeDialog(CWnd* parent);

  CString m_name;
  CString m_value;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

}  // namespace kvsettings
