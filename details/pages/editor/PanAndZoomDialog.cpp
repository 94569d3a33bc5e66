#include "pages/editor/PanAndZoomDialog.h"

#include <kvn/ConfigValues.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "pages/base/PageControls.h"
#include "resource.h"

namespace kvsettings {

namespace {

// Each group's radios in the order a checked one is looked for.
const std::vector<int> kZoomStyles = {IDC_CORVANTA_ZOOM, IDC_VORK_ZOOM, IDC_DEFAULT_ZOOM};
const char* const kZoomStyleSettings[] = {"CORVANTA_ZOOM", "VORK_ZOOM", "DEFAULT_ZOOM"};
constexpr std::size_t kCorvantaStyle = 0;
constexpr std::size_t kVorkStyle = 1;
constexpr std::size_t kDefaultStyle = 2;

const std::vector<int> kStrokeButtons = {IDC_STROKES_OFF, IDC_STROKES_RIGHT_BUTTON, IDC_STROKES_MIDDLE_BUTTON};
constexpr std::size_t kStrokesOff = 0;
constexpr std::size_t kRightButton = 1;
constexpr std::size_t kMiddleButton = 2;

}  // namespace

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CPanAndZoomDialog, CDialog)

BEGIN_MESSAGE_MAP(CPanAndZoomDialog, CEditorPage)
  ON_BN_CLICKED(IDC_VORK_ZOOM, OnVorkZoomClicked)
  ON_BN_CLICKED(IDC_STROKES_MIDDLE_BUTTON, OnMiddleButtonClicked)
END_MESSAGE_MAP()

CPanAndZoomDialog::CPanAndZoomDialog(CWnd*)
    : CEditorPage({IDD_PAN_AND_ZOOM, "Pan and Zoom", "KV_SETUP_SETTINGS_SCH_ED_PAN_ZOOM"}) {}

void CPanAndZoomDialog::LoadRules(Kvn::iAppConfiguration& store) {
  LoadZoomStyle(store);
  LoadStrokes(store);
}

// Only an exact "1" or "0" counts, and DEFAULT_ZOOM's own value is not
// consulted; a style stored as neither leaves every zoom radio clear, and
// then none of the style settings is written back.
void CPanAndZoomDialog::LoadZoomStyle(Kvn::iAppConfiguration& store) {
  std::vector<PageSetting> styles;
  for (std::size_t i = 0; i < kZoomStyles.size(); ++i) {
    styles.push_back(ReadPageSetting(store, kZoomStyleSettings[i]));
    DisableWhenReadOnly(*this, {kZoomStyles[i]}, styles[i].readOnly);
  }
  const std::string& vork = styles[kVorkStyle].text;
  if (styles[kCorvantaStyle].text == "1")
    CheckRadio(*this, kZoomStyles, kCorvantaStyle);
  else if (vork == "1")
    CheckRadio(*this, kZoomStyles, kVorkStyle);
  else if (vork == "0")
    CheckRadio(*this, kZoomStyles, kDefaultStyle);
}

void CPanAndZoomDialog::LoadStrokes(Kvn::iAppConfiguration& store) {
  const PageSetting middle = ReadPageSetting(store, "MIDSTROKE");
  const PageSetting strokes = ReadPageSetting(store, "STROKES");
  DisableWhenReadOnly(*this, {IDC_STROKES_MIDDLE_BUTTON, IDC_STROKES_RIGHT_BUTTON}, middle.readOnly);
  DisableWhenReadOnly(*this, {IDC_STROKES_OFF}, strokes.readOnly);
  if (strokes.text != "1")
    CheckRadio(*this, kStrokeButtons, kStrokesOff);
  else if (middle.text == "1")
    CheckRadio(*this, kStrokeButtons, kMiddleButton);
  else
    CheckRadio(*this, kStrokeButtons, kRightButton);
}

void CPanAndZoomDialog::StoreRules(Kvn::iAppConfiguration& store) {
  StoreZoomStyle(store);
  KeepMiddleButtonOffVork();
  StoreStrokes(store);
}

// Exactly one style is stored as "1".
void CPanAndZoomDialog::StoreZoomStyle(Kvn::iAppConfiguration& store) {
  const std::optional<std::size_t> chosen = CheckedRadio(*this, kZoomStyles);
  if (!chosen) return;
  for (std::size_t i = 0; i < kZoomStyles.size(); ++i) {
    SetConfigValue(store, kZoomStyleSettings[i], SwitchText(i == *chosen));
  }
}

// "Strokes off" keeps the stored button for when strokes are switched on again.
void CPanAndZoomDialog::StoreStrokes(Kvn::iAppConfiguration& store) {
  const std::optional<std::size_t> button = CheckedRadio(*this, kStrokeButtons);
  if (button == kStrokesOff) {
    SetConfigValue(store, "STROKES", "0");
    return;
  }
  SetConfigValue(store, "STROKES", "1");
  SetConfigValue(store, "MIDSTROKE", SwitchText(button == kMiddleButton));
}

void CPanAndZoomDialog::OnVorkZoomClicked() { KeepMiddleButtonOffVork(); }

void CPanAndZoomDialog::OnMiddleButtonClicked() { KeepMiddleButtonOffVork(); }

void CPanAndZoomDialog::KeepMiddleButtonOffVork() {
  if (CheckedRadio(*this, kZoomStyles) == kVorkStyle && CheckedRadio(*this, kStrokeButtons) == kMiddleButton)
    CheckRadio(*this, kStrokeButtons, kRightButton);
}

}  // namespace kvsettings
