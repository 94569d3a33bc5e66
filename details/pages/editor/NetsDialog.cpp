/*
 * Registers the pin-snap check box and the avoidance length as fields, and loads and stores three
 * radio groups by hand. Each group is stored as the position of its checked button in the vectors
 * below, so reordering a vector changes what every stored value means.
 */
#include "pages/editor/NetsDialog.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include <optional>

#include "pages/base/CheckBoxField.h"
#include "pages/base/LengthField.h"
#include "pages/base/PageControls.h"
#include "resource.h"

namespace kvsettings {

namespace {
// Radio groups in the order of the values they stand for.
const std::vector<int> kRouteModes = {IDC_ROUTE_STRAIGHT, IDC_ROUTE_ORTHOGONAL, IDC_ROUTE_AVOIDANCE};
const std::vector<int> kAttributesOnSplit = {IDC_ATTR_SPLIT_TOP_LEFT, IDC_ATTR_SPLIT_BOTTOM_RIGHT, IDC_ATTR_SPLIT_BOTH,
                                             IDC_ATTR_SPLIT_NONE};
const std::vector<int> kLabelsOnSplit = {IDC_LABEL_SPLIT_JOINT, IDC_LABEL_SPLIT_TOP_LEFT, IDC_LABEL_SPLIT_BOTTOM_RIGHT,
                                         IDC_LABEL_SPLIT_NONE};
// Position 0 of kRouteModes, the straight-route button.
constexpr std::size_t kStraight = 0;
// Position 3 is the NONE button in both split groups, so one fallback serves both.
constexpr std::size_t kNoSegment = 3;
}  // namespace

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CNetsDialog, CDialog)

CNetsDialog::CNetsDialog(CWnd*) : CEditorPage({IDD_NETS, "Nets", "KV_SETUP_SETTINGS_SCH_ED_NETS"}) {
  AddField<CCheckBoxField>(IDC_SNAP_TO_PIN, "SNAPTOPIN");
  AddField<CLengthField>(CLengthField::Controls{IDC_AVOIDANCE, IDC_AVOIDANCE_SPIN, IDC_AVOIDANCE_UNIT}, "ADISTANCE_HR",
                         "Avoidance", CLengthField::Range::kArrows);
}

void CNetsDialog::LoadRules(Kvn::iAppConfiguration& store) {
  LoadChoice(store, "ROUTE", kRouteModes, kStraight);
  LoadChoice(store, "ATTR_ON_SPLIT", kAttributesOnSplit, kNoSegment);
  LoadChoice(store, "LABEL_ON_SPLIT", kLabelsOnSplit, kNoSegment);
}

void CNetsDialog::LoadChoice(Kvn::iAppConfiguration& store, const std::string& name, const std::vector<int>& radios,
                             std::size_t fallback) {
  PageSetting setting = ReadPageSetting(store, name);
  int value = Kvn::StringToInt(setting.text);
  // A value out of range checks the fallback: stored 4 or -1 in a four-button split group checks
  // position 3.
  bool inGroup = value >= 0 && static_cast<std::size_t>(value) < radios.size();
  CheckRadio(*this, radios, inGroup ? static_cast<std::size_t>(value) : fallback);
  // The lock applies to every button of the group.
  DisableWhenReadOnly(*this, radios, setting.readOnly);
}

void CNetsDialog::StoreRules(Kvn::iAppConfiguration& store) {
  // With no mode checked the stored one stays.
  if (std::optional<std::size_t> mode = CheckedRadio(*this, kRouteModes))
    SetConfigValue(store, "ROUTE", std::to_string(*mode));
  // An unchecked split group stores kNoSegment, whereas an unchecked route group stores nothing.
  SetConfigValue(store, "ATTR_ON_SPLIT", std::to_string(CheckedRadio(*this, kAttributesOnSplit).value_or(kNoSegment)));
  SetConfigValue(store, "LABEL_ON_SPLIT", std::to_string(CheckedRadio(*this, kLabelsOnSplit).value_or(kNoSegment)));
}

}  // namespace kvsettings
