#include "pages/editor/MetricsDialog.h"

#include <kvn/ConfigValues.h>

#include <string>
#include <vector>

#include "pages/base/PageControls.h"
#include "resource.h"

namespace kvsettings {

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CMetricsDialog, CDialog)

CMetricsDialog::CMetricsDialog(CWnd*) : CEditorPage({IDD_METRICS, "Metrics", "KV_SETUP_SETTINGS_SCH_ED_UNITS"}) {}

void CMetricsDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_UNIT_LIST, units_);
}

void CMetricsDialog::LoadRules(Kvn::iAppConfiguration& store) {
  const bool readOnly = ReadPageSetting(store, Kvn::Metrics::UnitTraits::GetUnitCfgKey()).readOnly;

  std::vector<Kvn::Metrics::Unit> units;
  Kvn::Metrics::ListAvaibleUnits(units);
  for (Kvn::Metrics::Unit unit : units) {
    int item = units_.AddString(Kvn::Metrics::UnitTraits(unit).FullName().c_str());
    units_.SetItemData(item, static_cast<DWORD_PTR>(static_cast<Kvn::Metrics::Unit::Id>(unit)));
  }
  // Full names are distinct, so the stored unit is found by its name.
  const std::string stored = Kvn::Metrics::UnitTraits(GetConfigUnit(store)).FullName();
  units_.SetCurSel(units_.FindStringExact(0, stored.c_str()));
  if (readOnly) units_.EnableWindow(FALSE);
}

std::optional<Kvn::Metrics::Unit> CMetricsDialog::SelectedUnit() const {
  int item = units_.GetCurSel();
  if (item == CB_ERR) return std::nullopt;
  return Kvn::Metrics::Unit(static_cast<Kvn::Metrics::Unit::Id>(units_.GetItemData(item)));
}

// With nothing selected there is no unit to store; the stored one stays.
void CMetricsDialog::StoreRules(Kvn::iAppConfiguration& store) {
  if (std::optional<Kvn::Metrics::Unit> unit = SelectedUnit()) SetConfigUnit(store, *unit);
}

bool CMetricsDialog::QueryLeavePage() {
  std::optional<Kvn::Metrics::Unit> unit = SelectedUnit();
  if (!store_ || !unit || *unit == GetConfigUnit(*store_)) return true;
  if (AskToSaveChanges(*this, GetPageName())) OnPageApply();
  return true;
}

}  // namespace kvsettings
