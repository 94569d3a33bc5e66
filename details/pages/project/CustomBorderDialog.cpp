/*
 * Asks for a custom sheet width and height. MFC data exchange moves each edit to its float and
 * refuses values outside 1 to 10000, and both unit labels show the abbreviation of the store's
 * display unit.
 */
#include "pages/project/CustomBorderDialog.h"

#include <kvn/ConfigValues.h>

#include <string>

#include "resource.h"

namespace kvsettings {

namespace {
constexpr float kSmallestSize = 1.0f;
constexpr float kLargestSize = 10000.0f;
}  // namespace

IMPLEMENT_DYNAMIC(CCustomBorderDialog, CDialog)

CCustomBorderDialog::CCustomBorderDialog(CWnd* parent) : CDialog(IDD_NEW_SIZE, parent) {}

void CCustomBorderDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_NEW_SIZE_WIDTH, width_);
  // Each range check follows its exchange, so a value out of range fails the exchange at that
  // edit.
  DDV_MinMaxFloat(dx, width_, kSmallestSize, kLargestSize);
  DDX_Text(dx, IDC_NEW_SIZE_HEIGHT, height_);
  DDV_MinMaxFloat(dx, height_, kSmallestSize, kLargestSize);
  DDX_Control(dx, IDC_NEW_SIZE_WIDTH_UNIT, widthUnit_);
  DDX_Control(dx, IDC_NEW_SIZE_HEIGHT_UNIT, heightUnit_);
}

BOOL CCustomBorderDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // store_ is dereferenced here, so SetAppConfiguration must be called before the dialog opens.
  std::string unit = Kvn::Metrics::UnitTraits(GetConfigUnit(*store_)).Abbreviation();
  widthUnit_.SetWindowText(unit.c_str());
  heightUnit_.SetWindowText(unit.c_str());
  return TRUE;
}

}  // namespace kvsettings
