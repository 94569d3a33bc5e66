#pragma once
// One control (or group of controls) of a page bound to one setting: the
// page's base loads it, checks it, stores it and shows it again in its
// table order, so a page only lists its fields.
#include <kvn/AppConfiguration.h>
#include <mfc/afxwin.h>

namespace kvsettings {

class CPageField {
 public:
  virtual ~CPageField() = default;

  virtual void Bind(CDataExchange* dx) = 0;
  // Shows the setting; a locked setting disables the field's controls.
  virtual void Load(Kvn::iAppConfiguration& store) = 0;
  virtual void Store(Kvn::iAppConfiguration& store) const = 0;
  // False, after telling the user why, when the field's value must not be stored.
  virtual bool Check() const { return true; }
  // Shows the value again when the page is shown, after other pages may
  // have changed what it depends on (the user's unit).
  virtual void Refresh(Kvn::iAppConfiguration&) {}
};

}  // namespace kvsettings
