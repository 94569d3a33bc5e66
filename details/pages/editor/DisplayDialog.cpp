/*
 * Fills the Display page's check boxes from the store and writes them back on apply. ATTRIBUTE,
 * LABEL and TEXT hold several values, so only value 0 of each is read and written. Loading walks
 * the object settings in a fixed order, and the plain switches load only when none of them stopped
 * it. EnableCommonPropertyParts keeps the pin-number and reference-designator boxes in step with
 * the common box, both after loading and on each click.
 */
#include "pages/editor/DisplayDialog.h"

#include <kvn/ConfigValues.h>

#include <cstddef>
#include <utility>

#include "pages/base/PageControls.h"
#include "resource.h"

namespace kvsettings {

namespace {

// Value 0 of a multi-value setting, and how many values the setting has.
struct FirstValue {
  PageSetting setting;
  std::size_t count = 0;
};

FirstValue ReadFirstValue(Kvn::iAppConfiguration& store, const std::string& name) {
  std::vector<std::string> values;
  std::vector<char> readOnly;
  GetConfigValues(store, name, values, readOnly);
  // An empty setting gives count 0, which stops LoadObjectSwitches.
  if (values.empty()) return {};
  // readOnly holds one flag per value, so its front is value 0's lock.
  return {{values.front(), readOnly.front() != 0}, values.size()};
}

std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  // An empty text, or one made only of blanks, gives the empty text.
  if (first == std::string::npos) return {};
  // For example "  ab c \n" has first 2 and last 5, so substr(2, 4) is "ab c".
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CDisplayDialog, CDialog)

BEGIN_MESSAGE_MAP(CDisplayDialog, CEditorPage)
  ON_BN_CLICKED(IDC_SHOW_COMMON_PROPERTIES, OnCommonProperties)
END_MESSAGE_MAP()

CDisplayDialog::CDisplayDialog(CWnd*) : CEditorPage({IDD_DISPLAY, "Display", "KV_SETUP_SETTINGS_DISPLAY_TOP"}) {}

void CDisplayDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_SHOW_BORDER, border_);
  DDX_Control(dx, IDC_SHOW_NAME, name_);
  DDX_Control(dx, IDC_SHOW_SYMBOL_TEXT, symbolText_);
  DDX_Control(dx, IDC_SHOW_PIN_NUMBERS, pinNumbers_);
  DDX_Control(dx, IDC_SHOW_REFERENCE_DESIGNATORS, referenceDesignators_);
  DDX_Control(dx, IDC_SHOW_COMMON_PROPERTIES, commonProperties_);
  DDX_Control(dx, IDC_SHOW_GRAPHICAL_TEXT, graphicalText_);
  DDX_Control(dx, IDC_NET_TOOLTIPS, netTooltips_);
  DDX_Control(dx, IDC_COMPONENT_TOOLTIPS, componentTooltips_);
  DDX_Control(dx, IDC_PIN_TOOLTIPS, pinTooltips_);
}

void CDisplayDialog::LoadRules(Kvn::iAppConfiguration& store) {
  // The border and tooltip boxes load only when every object setting had values.
  if (LoadObjectSwitches(store)) LoadSwitches(store);
}

bool CDisplayDialog::LoadObjectSwitches(Kvn::iAppConfiguration& store) {
  const FirstValue attribute = ReadFirstValue(store, "ATTRIBUTE");
  if (attribute.count == 0) return false;
  ShowSwitch(commonProperties_, attribute.setting);
  // Brings the pin-number and reference-designator boxes in line with the common box just set.
  EnableCommonPropertyParts();
  // With fewer than two ATTRIBUTE values, loading stops here and the boxes below stay clear.
  if (attribute.count < 2) return false;

  const FirstValue label = ReadFirstValue(store, "LABEL");
  if (label.count == 0) return false;
  ShowSwitch(name_, label.setting);

  ShowSwitch(symbolText_, ReadPageSetting(store, "COMPTEXTON"));
  const PageSetting pinNumbers = ReadPageSetting(store, "PNUMSON");
  // Kept so that a later click on the common box never enables a locked box.
  pinNumbersLocked_ = pinNumbers.readOnly;
  ShowSwitch(pinNumbers_, pinNumbers);
  const PageSetting referenceDesignators = ReadPageSetting(store, "RNUMSON");
  referenceDesignatorsLocked_ = referenceDesignators.readOnly;
  ShowSwitch(referenceDesignators_, referenceDesignators);

  const FirstValue text = ReadFirstValue(store, "TEXT");
  if (text.count == 0) return false;
  ShowSwitch(graphicalText_, text.setting);
  return true;
}

void CDisplayDialog::LoadSwitches(Kvn::iAppConfiguration& store) {
  ShowSwitch(border_, ReadPageSetting(store, "BORDERON"));
  ShowSwitch(componentTooltips_, ReadPageSetting(store, "COMPONENT_TOOLTIPS"));
  ShowSwitch(netTooltips_, ReadPageSetting(store, "NET_TOOLTIPS"));
  ShowSwitch(pinTooltips_, ReadPageSetting(store, "PIN_TOOLTIPS"));
}

// Any text but "0" shows as on.
void CDisplayDialog::ShowSwitch(CButton& box, const PageSetting& setting) {
  // For example "" and "1" both check the box, and only the exact text "0" clears it.
  box.SetCheck(setting.text == "0" ? BST_UNCHECKED : BST_CHECKED);
  DisableWhenReadOnly(*this, {box.GetDlgCtrlID()}, setting.readOnly);
}

// Hidden common properties hide their parts too, whatever their boxes show.
void CDisplayDialog::StoreRules(Kvn::iAppConfiguration& store) {
  const bool common = IsChecked(commonProperties_);
  // Only value 0 is written, so the other ATTRIBUTE, LABEL and TEXT values stay as they were.
  SetConfigValueAt(store, 0, "ATTRIBUTE", SwitchText(common));
  // For example, common unchecked with pin numbers checked stores SwitchText(false).
  SetConfigValue(store, "PNUMSON", SwitchText(common && IsChecked(pinNumbers_)));
  SetConfigValue(store, "RNUMSON", SwitchText(common && IsChecked(referenceDesignators_)));
  SetConfigValueAt(store, 0, "LABEL", SwitchText(IsChecked(name_)));
  StoreCheckBox(store, "COMPTEXTON", symbolText_);
  SetConfigValueAt(store, 0, "TEXT", SwitchText(IsChecked(graphicalText_)));
  StoreCheckBox(store, "BORDERON", border_);
  StoreCheckBox(store, "NET_TOOLTIPS", netTooltips_);
  StoreCheckBox(store, "PIN_TOOLTIPS", pinTooltips_);
  StoreCheckBox(store, "COMPONENT_TOOLTIPS", componentTooltips_);
}

std::string CDisplayDialog::JoinValues(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) {
    // Addresses are compared, not texts, so a value equal to the first still gets a separator;
    // {"a","b"} gives "a ,b".
    if (&value != &values.front()) text += " ,";
    text += value;
  }
  return text;
}

std::vector<std::string> CDisplayDialog::SplitValues(const std::string& text) {
  std::vector<std::string> values;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const bool last = comma == std::string::npos;
    // comma - start is the length of the piece, and the last piece runs to the end of the text.
    std::string value = text.substr(start, last ? std::string::npos : comma - start);
    // For example "a ,b ,c " gives "a", "b" and "c ", and "a ,b" from JoinValues gives "a" and "b"
    // back.
    if (!last) value = Trimmed(value);
    if (!value.empty()) values.push_back(std::move(value));
    if (last) return values;
    start = comma + 1;
  }
}

void CDisplayDialog::OnCommonProperties() { EnableCommonPropertyParts(); }

void CDisplayDialog::EnableCommonPropertyParts() {
  const bool common = IsChecked(commonProperties_);
  // A box can be changed only while common properties are checked and its own setting is not
  // locked.
  pinNumbers_.EnableWindow(common && !pinNumbersLocked_);
  referenceDesignators_.EnableWindow(common && !referenceDesignatorsLocked_);
}

}  // namespace kvsettings
