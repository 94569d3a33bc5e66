/*
 * Load puts the stored text into the edit unchanged and limits the arrows to 0..spinMaximum. Store
 * reads the edit back and writes the text as typed only when its number is above 0; otherwise the
 * setting keeps its stored value.
 */
#include "pages/base/PositiveNumberField.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include <utility>

#include "pages/base/PageControls.h"

namespace kvsettings {

CPositiveNumberField::CPositiveNumberField(const Controls& controls, std::string setting, int spinMaximum)
    : controls_(controls), setting_(std::move(setting)), spinMaximum_(spinMaximum) {}

void CPositiveNumberField::Bind(CDataExchange* dx) {
  DDX_Control(dx, controls_.edit, edit_);
  DDX_Control(dx, controls_.spin, spin_);
}

void CPositiveNumberField::Load(Kvn::iAppConfiguration& store) {
  PageSetting setting = ReadPageSetting(store, setting_);
  edit_.SetWindowText(setting.text.c_str());
  spin_.SetRange(0, static_cast<short>(spinMaximum_));
  if (setting.readOnly) spin_.EnableWindow(FALSE);
}

void CPositiveNumberField::Store(Kvn::iAppConfiguration& store) const {
  CString text;
  edit_.GetWindowText(text);
  // Example: "2.5mm" reads as 2.5 and is stored as the text "2.5mm"; "0", "-3" and an empty edit
  // are not stored.
  if (Kvn::StringToNumber(static_cast<LPCSTR>(text)) > 0) SetConfigValue(store, setting_, static_cast<LPCSTR>(text));
}

}  // namespace kvsettings
