#include "pages/editor/GeneralRowUnitValueEdit.h"

#include <kvn/ConfigText.h>

#include "pages/editor/GeneralGrid.h"

namespace kvsettings {

namespace {
// A stored text as whole storage steps, cut toward zero.
long StoredLength(const std::string& text) { return static_cast<long>(Kvn::StringToNumber(text)); }
}  // namespace

std::string CGeneralRowUnitValueEdit::ShownLabel() const {
  return label_ + " [" + Kvn::Metrics::UnitTraits(unit_).Abbreviation() + "]";
}

void CGeneralRowUnitValueEdit::SetDbValue(long length) { ShowValue(shown_.Show(length, unit_)); }

long CGeneralRowUnitValueEdit::GetDbValue() const { return shown_.Read(static_cast<LPCSTR>(ValueText()), unit_); }

int CGeneralRowUnitValueEdit::Init(int row) {
  row_ = row;
  PlaceLabel(ShownLabel());
  PageSetting setting = ReadSetting();
  if (!key_.empty()) SetDbValue(StoredLength(setting.text));
  grid_->ApplyStyle(row_, 2,
                    CGXStyle()
                        .SetControl(GX_IDS_CTRL_MASKEDIT)
                        .SetUserAttribute(GX_IDS_UA_INPUTPROMPT, " ")
                        .SetValueType(0)
                        .SetReadOnly(setting.readOnly));
  return row + 1;
}

void CGeneralRowUnitValueEdit::GetValue(std::string& value) {
  value = std::to_string(GetDbValue());
  StoreSetting(value);
}

void CGeneralRowUnitValueEdit::SetText(const std::string& text) { SetDbValue(StoredLength(text)); }

void CGeneralRowUnitValueEdit::ChangeUnit(Kvn::Metrics::Unit unit) {
  long length = GetDbValue();
  unit_ = unit;
  // A locked length is shown in the new unit too, so both cells are
  // rewritten while the read-only lock is released.
  grid_->WithoutReadOnlyLock([&] {
    grid_->Relabel(row_, ShownLabel());
    SetDbValue(length);
  });
}

}  // namespace kvsettings
