/*
 * A modal dialog that asks for a property name and a value. DDX moves both edits into m_name and
 * m_value, which callers read after DoModal returns IDOK.
 */
#include "pages/project/NewAttributeDialog.h"

#include "resource.h"

namespace kvsettings {

IMPLEMENT_DYNAMIC(CNewAttributeDialog, CDialog)

CNewAttributeDialog::CNewAttributeDialog(CWnd* parent) : CDialog(IDD_NEW_PROPERTY, parent) {}

void CNewAttributeDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_NEW_PROPERTY_NAME, m_name);
  DDX_Text(dx, IDC_NEW_PROPERTY_VALUE, m_value);
}

}  // namespace kvsettings
