/*
 * Turns the current key-binding script into a one-entry list: "0" for the default script and "1"
 * for any other. Script maps a shown "1" back to the other script and anything else to the
 * default.
 */
#include "pages/editor/GeneralCorvantaKeyBindingsCheckBox.h"

#include <kvkernel/BaseKernel.h>

namespace kvsettings {

namespace {
const char kDefaultBindings[] = "qrbindings.vbs";
}

void CGeneralCorvantaKeyBindingsCheckBox::SetText(const std::string& script) {
  // assign replaces the whole list, so repeated calls never add up.
  choices_.assign(1, BaseKernelStrCompare(script.c_str(), kDefaultBindings) == 0 ? '0' : '1');
}

int CGeneralCorvantaKeyBindingsCheckBox::Init(int row) { return PlaceChoices(row, shownLabel_, readOnly_); }

void CGeneralCorvantaKeyBindingsCheckBox::GetValue(std::string&) {}

std::string CGeneralCorvantaKeyBindingsCheckBox::Script() const {
  return ValueText() == CString("1") ? "corv_zwo.vbs" : kDefaultBindings;
}

}  // namespace kvsettings
