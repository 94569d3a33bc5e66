/*
 * Builds the sheet-size list on each showing and keeps it, the width and height edits and the
 * orientation radios in step. FillSizeList maps each list index to a width and height in storage
 * units in sizes_ (ten standard sizes, then border-symbol sizes, then Custom at customIndex_), and
 * LoadSettings selects and shows the stored choice. ShowLengths writes the edits with updating_
 * set, so MatchTypedSize reacts only to typing, selecting the listed size and the orientation the
 * typed lengths match. The edits' change handlers also keep currentWidth_ and currentHeight_ for
 * the orientation buttons, and OnPageApply stores the selection.
 */
#include "pages/editor/NewSheetDialog.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>
#include <kvsettings/BorderSymbolsStore.h>
#include <kvsettings/ProjectConfiguration.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "pages/base/PageControls.h"
#include "resource.h"

namespace kvsettings {

namespace {

struct StandardSize {
  const char* item;
  const char* key;
};
// The sizes before the border sizes, in list order.
const StandardSize kStandardSizes[] = {{"A", "A_SIZE_HR"},   {"B", "B_SIZE_HR"},   {"C", "C_SIZE_HR"},
                                       {"D", "D_SIZE_HR"},   {"E", "E_SIZE_HR"},   {"A4", "A4_SIZE_HR"},
                                       {"A3", "A3_SIZE_HR"}, {"A2", "A2_SIZE_HR"}, {"A1", "A1_SIZE_HR"},
                                       {"A0", "A0_SIZE_HR"}};
// Standard sizes fill indexes 0 to 9, so border sizes start at 10.
constexpr int kFirstBorderIndex = 10;
// LoadSettings tells these apart by matching Z_SIZE_HR's texts against the border sizes.
constexpr int kStoredSizeIndex = 10;  // SHEETSIZE of every size held in Z_SIZE_HR
constexpr long kLargestLength = 100000000;
constexpr long kMillimetre = 100000;  // storage units

// A two-value size setting: each value read with atoi, with its lock.
struct SizeSetting {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::string> texts;
  bool locked = false;
};

// atoi reads a non-numeric text as 0, a missing second value leaves the height 0, and any nonzero
// flag locks the whole setting.
SizeSetting ReadSheetSize(Kvn::iAppConfiguration& store, const std::string& name) {
  SizeSetting size;
  std::vector<char> flags;
  GetConfigValues(store, name, size.texts, flags);
  if (!size.texts.empty()) size.width = static_cast<std::uint32_t>(std::atoi(size.texts[0].c_str()));
  if (size.texts.size() > 1) size.height = static_cast<std::uint32_t>(std::atoi(size.texts[1].c_str()));
  for (char flag : flags) size.locked = size.locked || flag;
  return size;
}

// Whole inches in the storage resolution.
long InchesToStorage(long inches, Kvn::Metrics::Resolution resolution) {
  return Kvn::Metrics::Convert(static_cast<double>(inches), Kvn::Metrics::Unit::Inch).To(resolution);
}

// Rounds half up to the nearest multiple: 1,149,999 becomes 1,100,000 and 1,150,000 becomes
// 1,200,000.
long RoundToMillimetre(long length) { return (length + kMillimetre / 2) / kMillimetre * kMillimetre; }

}  // namespace

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CNewSheetDialog, CDialog)

BEGIN_MESSAGE_MAP(CNewSheetDialog, CEditorPage)
  ON_CONTROL(CBN_SELCHANGE, IDC_SHEET_SIZE, OnSizeSelChange)
  ON_EN_CHANGE(IDC_SHEET_HEIGHT, OnHeightChanged)
  ON_EN_CHANGE(IDC_SHEET_WIDTH, OnWidthChanged)
  ON_BN_CLICKED(IDC_LANDSCAPE, OnLandscapeClicked)
  ON_BN_CLICKED(IDC_PORTRAIT, OnPortraitClicked)
  ON_BN_CLICKED(IDC_USER_BORDERS, OnDefMethodClicked)
END_MESSAGE_MAP()

CNewSheetDialog::CNewSheetDialog(CWnd*)
    : CEditorPage({IDD_NEW_SHEET, "New Sheet", "KV_SETUP_SETTINGS_SCH_ED_NEW_SHEETS"}) {}

void CNewSheetDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_SHEET_SIZE, sizeList_);
  DDX_Control(dx, IDC_SHEET_WIDTH, width_);
  DDX_Control(dx, IDC_SHEET_HEIGHT, height_);
  DDX_Control(dx, IDC_PORTRAIT, portrait_);
  DDX_Control(dx, IDC_LANDSCAPE, landscape_);
  DDX_Control(dx, IDC_ADD_BORDER, addBorder_);
  DDX_Control(dx, IDC_USE_SHEET1_BORDER, useSheet1Border_);
  DDX_Control(dx, IDC_USER_BORDERS, userBorders_);
  DDX_Control(dx, IDC_SHEET_WIDTH_UNIT, widthUnit_);
  DDX_Control(dx, IDC_SHEET_HEIGHT_UNIT, heightUnit_);
}

BOOL CNewSheetDialog::OnInitDialog() {
  CEditorPage::OnInitDialog();
  FillSizeList();
  return TRUE;
}

// Rebuilding on each showing reads the stored unit and border symbols anew and reloads every
// control from the store.
bool CNewSheetDialog::OnPageShow() {
  FillSizeList();
  return true;
}

void CNewSheetDialog::FillSizeList() {
  if (!store_) return;
  sizes_.clear();
  borderSizes_.clear();
  sizeList_.ResetContent();
  SetUnit(GetConfigUnit(*store_));
  for (int index = 0; index < kFirstBorderIndex; ++index) {
    SizeSetting size = ReadSheetSize(*store_, kStandardSizes[index].key);
    sizes_[index] = {size.width, size.height};
    sizeList_.AddString(kStandardSizes[index].item);
  }
  // With no border sizes AddBorderSizes returns 9 and Custom lands at 10; with three it returns 12
  // and Custom is 13.
  customIndex_ = AddBorderSizes(kFirstBorderIndex - 1) + 1;
  SizeSetting custom = ReadSheetSize(*store_, "Z_SIZE_HR");
  sizes_[customIndex_] = {custom.width, custom.height};
  sizeList_.AddString("Custom");
  DisableWhenReadOnly(*this, {IDC_SHEET_WIDTH, IDC_SHEET_HEIGHT}, custom.locked);
  LoadSettings();
}

int CNewSheetDialog::AddBorderSizes(int last) {
  // Without an open project there are no border symbols to offer.
  if (!context_ || !context_->borderSymbols) return last;
  PageSetting unitText = ReadPageSetting(*store_, "UNIT");
  std::set<std::string> taken;
  for (const auto& [key, symbol] : context_->borderSymbols->GetSheets()) {
    if (key.find('x') == std::string::npos || key.find("SHEET") == std::string::npos) continue;
    std::string item = key;
    // A SHEET1 key loses its last character, and taken keeps only the first key yielding each
    // item, so keys differing only in that character give one entry.
    if (item.find("SHEET1") != std::string::npos) item.pop_back();
    if (!taken.insert(item).second) continue;
    // atol reads leading digits: an item beginning "22x34" is 22 inches wide and, below, 34 high;
    // one beginning with a letter reads 0.
    long inchesWide = std::atol(item.c_str());
    // The height follows the item's own first "x": the dropped last
    // character of a key such as "SHEET1x" may have been the only one.
    std::size_t x = item.find('x');
    long inchesHigh = x == std::string::npos ? 0 : std::atol(item.c_str() + x + 1);
    ++last;
    // borderSizes_ keeps the ten-nanometre texts that OnPageApply writes to Z_SIZE_HR; sizes_
    // keeps the lengths shown and matched, in the storage resolution.
    borderSizes_[last] = {std::to_string(InchesToStorage(inchesWide, Kvn::Metrics::Resolution::TenNanometre)),
                          std::to_string(InchesToStorage(inchesHigh, Kvn::Metrics::Resolution::TenNanometre))};
    long width = InchesToStorage(inchesWide, GetStorageResolution());
    long height = InchesToStorage(inchesHigh, GetStorageResolution());
    // Unless UNIT reads "in", shown lengths are rounded to whole millimetres, and typed lengths
    // must equal the rounded values to select the item.
    if (unitText.text != "in") {
      width = RoundToMillimetre(width);
      height = RoundToMillimetre(height);
    }
    sizes_[last] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    sizeList_.AddString(item.c_str());
  }
  return last;
}

void CNewSheetDialog::LoadSettings() {
  PageSetting orientation = ReadPageSetting(*store_, "ORIENTATION");
  int shownOrientation = Kvn::StringToInt(orientation.text);
  // Stored 1 checks Portrait, any other value Landscape; the same value tells ShowSize whether to
  // swap.
  CheckRadio(*this, {IDC_PORTRAIT, IDC_LANDSCAPE}, shownOrientation == 1 ? 0 : 1);
  DisableWhenReadOnly(*this, {IDC_PORTRAIT, IDC_LANDSCAPE}, orientation.readOnly);

  PageSetting sheetSize = ReadPageSetting(*store_, "SHEETSIZE");
  DisableWhenReadOnly(*this, {IDC_SHEET_SIZE, IDC_SHEET_WIDTH, IDC_SHEET_HEIGHT}, sheetSize.readOnly);
  int index = Kvn::StringToInt(sheetSize.text);
  // Index 10 means the lengths sit in Z_SIZE_HR: a border whose texts equal them exactly is
  // selected, otherwise Custom; with fewer than two texts nothing is selected or shown.
  if (index == kStoredSizeIndex) {
    SizeSetting stored = ReadSheetSize(*store_, "Z_SIZE_HR");
    if (stored.texts.size() >= 2) {
      int selected = customIndex_;
      for (const auto& [border, size] : borderSizes_) {
        if (size.width == stored.texts[0] && size.height == stored.texts[1]) {
          selected = border;
          break;
        }
      }
      sizeList_.SetCurSel(selected);
      ShowSize(selected, shownOrientation);
    }
  } else {
    // An index outside the list selects nothing, and ShowSize then shows zero lengths.
    sizeList_.SetCurSel(index);
    ShowSize(index, shownOrientation);
  }

  PageSetting method = ReadPageSetting(*store_, "DEFMETHOD");
  bool userBorders = Kvn::StringToInt(method.text) == 1;
  userBorders_.SetCheck(userBorders ? BST_CHECKED : BST_UNCHECKED);
  // Use-sheet-1 border is enabled only while user borders are checked; the locks below can disable
  // it as well.
  useSheet1Border_.EnableWindow(userBorders);
  DisableWhenReadOnly(*this, {IDC_USER_BORDERS, IDC_USE_SHEET1_BORDER}, method.readOnly);
  PageSetting addBorder = ReadPageSetting(*store_, "DEFSHEET");
  addBorder_.SetCheck(addBorder.text == "1" ? BST_CHECKED : BST_UNCHECKED);
  DisableWhenReadOnly(*this, {IDC_ADD_BORDER, IDC_USE_SHEET1_BORDER}, addBorder.readOnly);
  LoadCheckBox(*store_, "DEF_USESHEET1", useSheet1Border_);
  Invalidate();
}

void CNewSheetDialog::ShowLengths(std::uint32_t width, std::uint32_t height) {
  // updating_ makes MatchTypedSize ignore the change notices these writes raise: between them the
  // width is new and the height old, a pair that could match the wrong size. The handlers still
  // record currentWidth_ and currentHeight_.
  updating_ = true;
  width_.SetWindowText(widthShown_.Show(static_cast<long>(width), unit_).c_str());
  height_.SetWindowText(heightShown_.Show(static_cast<long>(height), unit_).c_str());
  updating_ = false;
}

void CNewSheetDialog::ShowSize(int index, int orientation) {
  // An index with no entry shows zeros. A nonzero orientation swaps width and height for a listed
  // size; Custom is always shown as stored.
  SheetSize size = sizes_.count(index) ? sizes_[index] : SheetSize{};
  if (orientation != 0 && index != customIndex_) {
    ShowLengths(size.height, size.width);
  } else {
    ShowLengths(size.width, size.height);
  }
}

void CNewSheetDialog::SetUnit(Kvn::Metrics::Unit unit) {
  std::string abbreviation = Kvn::Metrics::UnitTraits(unit).Abbreviation();
  widthUnit_.SetWindowText(abbreviation.c_str());
  heightUnit_.SetWindowText(abbreviation.c_str());
  unit_ = unit;
}

long CNewSheetDialog::WidthShown() const {
  CString text;
  width_.GetWindowText(text);
  return widthShown_.Read(static_cast<LPCSTR>(text), unit_);
}

long CNewSheetDialog::HeightShown() const {
  CString text;
  height_.GetWindowText(text);
  return heightShown_.Read(static_cast<LPCSTR>(text), unit_);
}

void CNewSheetDialog::OnSizeSelChange() {
  int selected = sizeList_.GetCurSel();
  // Nothing selected (-1) is ignored; the size is swapped only with Portrait checked and a listed
  // size, not Custom, chosen.
  if (selected < 0 || selected > customIndex_) return;
  ShowSize(selected, IsChecked(portrait_) && selected < customIndex_ ? 1 : 0);
}

void CNewSheetDialog::OnWidthChanged() {
  currentWidth_ = static_cast<std::uint32_t>(WidthShown());
  MatchTypedSize();
}

void CNewSheetDialog::OnHeightChanged() {
  currentHeight_ = static_cast<std::uint32_t>(HeightShown());
  MatchTypedSize();
}

void CNewSheetDialog::MatchTypedSize() {
  if (updating_) return;
  auto width = static_cast<std::uint32_t>(WidthShown());
  auto height = static_cast<std::uint32_t>(HeightShown());
  int matched = customIndex_;
  // sizes_ is walked in index order, so the lowest index matching either way round wins, and no
  // match selects Custom. Height above width checks Portrait, so a square checks Landscape: typing
  // 2000 wide by 1000 high against a size held as 1000 by 2000 selects it and checks Landscape.
  for (const auto& [index, size] : sizes_) {
    if ((size.width == width && size.height == height) || (size.width == height && size.height == width)) {
      matched = std::min(index, customIndex_);
      break;
    }
  }
  sizeList_.SetCurSel(matched);
  CheckRadio(*this, {IDC_PORTRAIT, IDC_LANDSCAPE}, height > width ? 0 : 1);
}

void CNewSheetDialog::OnPortraitClicked() {
  // Makes height at least width: 2000 wide by 1000 high becomes 1000 wide by 2000 high.
  // ShowLengths sets updating_, so the list selection stays.
  if (currentHeight_ < currentWidth_) std::swap(currentWidth_, currentHeight_);
  ShowLengths(currentWidth_, currentHeight_);
}

void CNewSheetDialog::OnLandscapeClicked() {
  if (currentHeight_ > currentWidth_) std::swap(currentWidth_, currentHeight_);
  ShowLengths(currentWidth_, currentHeight_);
}

void CNewSheetDialog::OnDefMethodClicked() { useSheet1Border_.EnableWindow(IsChecked(userBorders_)); }

bool CNewSheetDialog::ValidateSize() {
  struct Edge {
    const CEdit& edit;
    const char* message;
  };
  // Height is checked first, so its message wins when both fail. Only the whole-number part of the
  // shown text counts and must lie within 1 to kLargestLength: "25.4" reads as 25 and passes.
  for (const Edge& edge : {Edge{height_, "Incorrect sheet height"}, Edge{width_, "Incorrect sheet width"}}) {
    CString text;
    edge.edit.GetWindowText(text);
    long whole = std::atol(text);
    if (whole < 1 || whole > kLargestLength) {
      ShowPageMessage(edge.message);
      return false;
    }
  }
  return true;
}

bool CNewSheetDialog::OnPageApply() {
  if (!ValidatePage()) return false;
  if (!store_) return true;
  int selected = sizeList_.GetCurSel();
  // With no size selected the stored size stays as it is.
  if (selected >= 0) {
    // A border writes its ten-nanometre texts, which LoadSettings later finds by exact match.
    if (selected >= kFirstBorderIndex && selected < customIndex_) {
      SetConfigValues(*store_, "Z_SIZE_HR", {borderSizes_[selected].width, borderSizes_[selected].height});
    } else if (selected == customIndex_) {
      long width = WidthShown();
      long height = HeightShown();
      SetConfigValues(*store_, "Z_SIZE_HR", {std::to_string(width), std::to_string(height)});
      // Refreshing the custom entry lets MatchTypedSize match it without rebuilding the list.
      sizes_[customIndex_] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    }
    // Border and custom selections all store 10 (with Custom at 13, SHEETSIZE is 10). A standard
    // size needs only its index, as typed lengths that differ from it have already switched the
    // list to Custom.
    SetConfigValue(*store_, "SHEETSIZE", std::to_string(std::min(selected, kStoredSizeIndex)));
  }
  SetConfigValue(*store_, "ORIENTATION", SwitchText(IsChecked(portrait_)));
  StoreCheckBox(*store_, "DEFSHEET", addBorder_);
  StoreCheckBox(*store_, "DEFMETHOD", userBorders_);
  SetConfigValue(*store_, "DEF_USESHEET1", SwitchText(IsChecked(userBorders_) && IsChecked(useSheet1Border_)));
  return true;
}

}  // namespace kvsettings
