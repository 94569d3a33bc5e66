#include "pages/editor/GeneralRowEdit.h"

#include "pages/editor/GeneralGrid.h"

namespace kvsettings {

int CGeneralRowEdit::Init(int row) {
  row_ = row;
  PlaceLabel(label_);
  PageSetting setting = ReadSetting();
  // One style, so that the lock of a read-only value cannot keep out the control.
  CGXStyle value;
  value.SetControl(GX_IDS_CTRL_MASKEDIT)
      .SetUserAttribute(GX_IDS_UA_INPUTMASK, "#######")
      .SetUserAttribute(GX_IDS_UA_INPUTPROMPT, " ");
  if (!key_.empty()) value.SetValue(setting.text.c_str()).SetReadOnly(setting.readOnly);
  value.SetValueType(1);
  grid_->ApplyStyle(row_, 2, value);
  return row + 1;
}

void CGeneralRowEdit::GetValue(std::string& value) {
  value = static_cast<LPCSTR>(ValueText());
  StoreSetting(value);
}

void CGeneralRowEdit::SetText(const std::string& text) { ShowValue(text); }

}  // namespace kvsettings
