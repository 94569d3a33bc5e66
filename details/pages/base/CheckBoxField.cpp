/*
 * Binds one check box by its control id. Its state moves to and from the named setting through
 * LoadCheckBox and StoreCheckBox, and LoadCheckBox also disables the box when the setting is
 * locked.
 */
#include "pages/base/CheckBoxField.h"

#include <utility>

#include "pages/base/PageControls.h"

namespace kvsettings {

CCheckBoxField::CCheckBoxField(int id, std::string setting) : id_(id), setting_(std::move(setting)) {}

void CCheckBoxField::Bind(CDataExchange* dx) { DDX_Control(dx, id_, box_); }

void CCheckBoxField::Load(Kvn::iAppConfiguration& store) { LoadCheckBox(store, setting_, box_); }

void CCheckBoxField::Store(Kvn::iAppConfiguration& store) const { StoreCheckBox(store, setting_, box_); }

}  // namespace kvsettings
