#include "pages/editor/NewObjectDialog.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include <iterator>
#include <string>

#include "pages/base/LengthField.h"
#include "pages/base/PageControls.h"
#include "resource.h"

namespace kvsettings {

namespace {

// The anchor positions, by the index TEXTORIGIN stores.
const char* const kTextOrigins[] = {"None",          "Upper left",   "Middle left", "Lower left",   "Upper center",
                                    "Middle center", "Lower center", "Upper right", "Middle right", "Lower right"};
constexpr int kTextOriginCount = static_cast<int>(std::size(kTextOrigins));

}  // namespace

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CNewObjectDialog, CDialog)

CNewObjectDialog::CNewObjectDialog(CWnd*)
    : CEditorPage({IDD_NEW_OBJECT, "New Object", "KV_SETUP_SETTINGS_SCH_ED_NEW_OBJECTS"}) {
  AddField<CLengthField>(CLengthField::Controls{IDC_TEXT_SIZE, IDC_TEXT_SIZE_SPIN, IDC_TEXT_SIZE_UNIT}, "TEXTSIZE_HR",
                         "Text Size", CLengthField::Range::kStorable);
}

void CNewObjectDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_TEXT_ORIGIN, textOrigin_);
}

// Inserted at their index, so the list keeps this order although the box sorts.
void CNewObjectDialog::LoadRules(Kvn::iAppConfiguration& store) {
  for (int index = 0; index < kTextOriginCount; ++index) textOrigin_.InsertString(index, kTextOrigins[index]);
  const PageSetting origin = ReadPageSetting(store, "TEXTORIGIN");
  DisableWhenReadOnly(*this, {IDC_TEXT_ORIGIN}, origin.readOnly);
  const int index = Kvn::StringToInt(origin.text);
  textOrigin_.SetCurSel(index >= 0 && index < kTextOriginCount ? index : -1);
}

// A stored origin the list does not know leaves nothing selected; it is kept
// as it is rather than overwritten with "no selection".
void CNewObjectDialog::StoreRules(Kvn::iAppConfiguration& store) {
  const int origin = textOrigin_.GetCurSel();
  if (origin != CB_ERR) SetConfigValue(store, "TEXTORIGIN", std::to_string(origin));
}

}  // namespace kvsettings
