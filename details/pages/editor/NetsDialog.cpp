#include "pages/editor/NetsDialog.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include "pages/editor/PageControls.h"
#include "resource.h"

namespace kvsettings {

namespace {
// Radio groups in the order of the values they stand for.
const std::vector<int> kRouteModes = {IDC_ROUTE_STRAIGHT, IDC_ROUTE_ORTHOGONAL, IDC_ROUTE_AVOIDANCE};
const std::vector<int> kAttributesOnSplit = {IDC_ATTR_SPLIT_TOP_LEFT, IDC_ATTR_SPLIT_BOTTOM_RIGHT, IDC_ATTR_SPLIT_BOTH,
                                             IDC_ATTR_SPLIT_NONE};
const std::vector<int> kLabelsOnSplit = {IDC_LABEL_SPLIT_JOINT, IDC_LABEL_SPLIT_TOP_LEFT, IDC_LABEL_SPLIT_BOTTOM_RIGHT,
                                         IDC_LABEL_SPLIT_NONE};
constexpr std::size_t kStraight = 0;
constexpr std::size_t kNoSegment = 3;
}  // namespace

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CNetsDialog, CDialog)

CNetsDialog::CNetsDialog(CWnd* parent) : CEditorPage(IDD_NETS, parent) {
  SetPageName("Nets");
  m_helpTopic = "KV_SETUP_SETTINGS_SCH_ED_NETS";
  m_helpBook = "korvane_ref";
}

void CNetsDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_SNAP_TO_PIN, snapToPin_);
  avoidance_.Bind(dx, IDC_AVOIDANCE, IDC_AVOIDANCE_SPIN, IDC_AVOIDANCE_UNIT);
}

BOOL CNetsDialog::OnInitDialog() {
  CEditorPage::OnInitDialog();
  if (!store_) return TRUE;
  avoidance_.ApplyUnit(GetConfigUnit(*store_));
  LoadCheckBox(*store_, "SNAPTOPIN", snapToPin_);
  avoidance_.Load(*store_, "ADISTANCE_HR");
  LoadChoice("ROUTE", kRouteModes, kStraight);
  LoadChoice("ATTR_ON_SPLIT", kAttributesOnSplit, kNoSegment);
  LoadChoice("LABEL_ON_SPLIT", kLabelsOnSplit, kNoSegment);
  return TRUE;
}

void CNetsDialog::LoadChoice(const std::string& name, const std::vector<int>& radios, std::size_t fallback) {
  PageSetting setting = ReadPageSetting(*store_, name);
  int value = Kvn::StringToInt(setting.text);
  bool inGroup = value >= 0 && static_cast<std::size_t>(value) < radios.size();
  CheckRadio(*this, radios, inGroup ? static_cast<std::size_t>(value) : fallback);
  DisableWhenReadOnly(*this, radios, setting.readOnly);
}

bool CNetsDialog::OnPageApply() {
  if (!ValidateAvoidance()) return false;
  if (!store_) return true;
  StoreCheckBox(*store_, "SNAPTOPIN", snapToPin_);
  avoidance_.Store(*store_, "ADISTANCE_HR");
  // With no mode checked the stored one stays.
  if (std::optional<std::size_t> mode = CheckedRadio(*this, kRouteModes))
    SetConfigValue(*store_, "ROUTE", std::to_string(*mode));
  SetConfigValue(*store_, "ATTR_ON_SPLIT",
                 std::to_string(CheckedRadio(*this, kAttributesOnSplit).value_or(kNoSegment)));
  SetConfigValue(*store_, "LABEL_ON_SPLIT", std::to_string(CheckedRadio(*this, kLabelsOnSplit).value_or(kNoSegment)));
  return true;
}

bool CNetsDialog::OnPageShow() {
  if (store_) avoidance_.FollowUnit(GetConfigUnit(*store_));
  return true;
}

bool CNetsDialog::QueryLeavePage() { return ValidateAvoidance(); }

bool CNetsDialog::ValidatePage() { return ValidateAvoidance(); }

bool CNetsDialog::ValidateAvoidance() {
  double value = avoidance_.Value();
  double minimum = 0.0;
  double maximum = 0.0;
  avoidance_.GetRange(minimum, maximum);
  if (value >= minimum && value <= maximum) return true;
  CString message;
  message.Format("Avoidance value should be between %.2f and %.2f", minimum, maximum);
  ShowPageMessage(message);
  return false;
}

}  // namespace kvsettings
