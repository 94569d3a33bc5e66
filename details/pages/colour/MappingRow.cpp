/*
 * Implements a mapping row, which holds one setting's colour, style, font and width members,
 * mirrors them into its grid row's cells, and reads edited values back from those cells. Load
 * fills the cells from the setting's configuration values: position 2 for colour, 3 for fill style
 * or font, 4 for line style and 5 for width. Each cell is locked if its value is read-only. Store
 * writes the same positions back. A member of -1 marks a column the row lacks: its cell is blanked
 * and its getter returns -1. Style cells show names from fixed index tables and are read back by
 * matching the name.
 */
#include "pages/colour/MappingRow.h"

#include <kvn/CLongNumbers.h>
#include <kvn/ConfigValues.h>
#include <win32/sysmetrics.h>

#include <cassert>

#include "pages/colour/ColorText.h"
#include "pages/colour/MappingGrid.h"
#include "pages/colour/WidthText.h"
#include "pages/base/PageControls.h"

namespace kvsettings {

namespace {

// Numbers the names from 0 in the order given, so "Hollow" is fill style 0 and "Dash" is line
// style 1.
std::map<int, std::string> NameTable(std::initializer_list<const char*> names) {
  std::map<int, std::string> table;
  for (const char* name : names) table.emplace(static_cast<int>(table.size()), name);
  return table;
}

// The names in index order, one a line, without a newline at the end.
std::string ChoiceList(const std::map<int, std::string>& names) {
  std::string list;
  for (const auto& [index, name] : names) {
    if (!list.empty()) list += '\n';
    list += name;
  }
  return list;
}

// A read-only cell with the button-face background, the look used for every locked or absent
// value.
CGXStyle LockedStyle() { return CGXStyle().SetReadOnly(TRUE).SetInterior(GetSysColor(COLOR_BTNFACE)); }

}  // namespace

CMappingRow::CMappingRow(CMappingGrid* grid, Kvn::iAppConfiguration* configuration, int row)
    : row_(row),
      grid_(grid),
      fillStyleNames_(NameTable({"Hollow", "Solid", "Diagdn1", "Diagup2", "Grey08", "Diagdn2", "Diagup1", "Horiz",
                                 "Vert", "Grid2", "Grid1", "X2", "X1", "Grey50", "Grey92", "Grey04"})),
      lineStyleNames_(
          NameTable({"Solid", "Dash", "Center", "Phantom", "Big dash", "Dot", "Dash-Dot", "Medium Dash"})),
      fontNames_(NameTable({"Fixed", "Roman", "Roman Italic", "Roman Bold", "Roman Bold Italic", "Sans Serif",
                            "Script", "Sans Serif Bold", "Script Bold", "Gothic", "Old English", "Kanji", "Plot"})),
      configuration_(configuration) {}

std::string CMappingRow::FormatColor(COLORREF color) { return FormatColorText(color); }

void CMappingRow::ReadValues(std::vector<std::string>& values, std::vector<char>& readonly) const {
  // Without a configuration the lists stay empty, so Load only writes the name.
  if (configuration_) GetConfigValues(*configuration_, key_, values, readonly);
}

void CMappingRow::WriteValue(int index, const std::string& text) const {
  if (configuration_) SetConfigValueAt(*configuration_, index, key_, text);
}

// Every cell write targets the grid row fixed at construction and repaints at once.
void CMappingRow::SetCell(ROWCOL col, const CGXStyle& style) {
  grid_->SetStyleRange(CGXRange(static_cast<ROWCOL>(row_), col), style, gxOverride, 0, GX_UPDATENOW);
}

void CMappingRow::SetCellValue(ROWCOL col, const std::string& text) { SetCell(col, CGXStyle().SetValue(text.c_str())); }

std::string CMappingRow::CellText(ROWCOL col) const {
  return static_cast<LPCSTR>(grid_->GetValueRowCol(static_cast<ROWCOL>(row_), col));
}

void CMappingRow::NameCell() { SetCell(kNameCol, CGXStyle().SetValue(name_.c_str()).SetReadOnly(TRUE)); }

void CMappingRow::BlankCell(ROWCOL col) { SetCell(col, LockedStyle().SetValue("")); }

// A locked colour is shown only as the cell background. An editable one uses colour control 12
// with the colour's number as its value; for example, RGB(255, 0, 0) gives "255".
void CMappingRow::ColorCell(ROWCOL col, COLORREF color, bool readonly) {
  if (readonly) {
    SetCell(col, CGXStyle().SetInterior(color).SetValue("").SetReadOnly(TRUE));
  } else {
    SetCell(col, CGXStyle().SetControl(kColorCellControl).SetValue(std::to_string(static_cast<int>(color)).c_str()));
  }
}

// Any column other than fill or line style gets the font table.
std::map<int, std::string>& CMappingRow::NamesOf(ROWCOL col) {
  if (col == kFillStyleCol) return fillStyleNames_;
  if (col == kLineStyleCol) return lineStyleNames_;
  return fontNames_;
}

// An index the table lacks gets an empty name, so the cell shows nothing and
// reads back as that index: the stored value survives an unchanged Store.
void CMappingRow::StyleCell(ROWCOL col, int& member, const std::string& text, bool readonly) {
  std::map<int, std::string>& names = NamesOf(col);
  // The choice list is built before the lookup below can insert an empty name, so the drop-down
  // never gains a blank line.
  std::string choices = ChoiceList(names);
  // For example, the text "5" in the line-style column gives member 5 and shows "Dot".
  member = Kvn::AtoiLong32(text);
  const std::string& name = names[member];
  if (readonly) {
    SetCell(col, LockedStyle().SetValue(name.c_str()));
  } else {
    SetCell(col, CGXStyle()
                     .SetControl(GX_IDS_CTRL_TEXTFIT)
                     .SetChoiceList(choices.c_str())
                     .SetUserAttribute(GX_IDS_UA_TEXTFIT_WIDTH, "150")
                     .SetValue(name.c_str())
                     .SetReadOnly(FALSE));
  }
}

// An editable width goes to control 16, which accepts 1 to 10 and shows kWidthMessage otherwise.
void CMappingRow::WidthCell(const std::string& text, bool readonly) {
  if (readonly) {
    SetCell(kWidthCol, LockedStyle().SetValue(text.c_str()));
  } else {
    SetCell(kWidthCol, CGXStyle()
                           .SetControl(kWidthCellControl)
                           .SetValue(text.c_str())
                           .SetUserAttribute(GX_IDS_UA_VALID_MIN, "1")
                           .SetUserAttribute(GX_IDS_UA_VALID_MAX, "10")
                           .SetUserAttribute(GX_IDS_UA_VALID_MSG, kWidthMessage)
                           .SetReadOnly(FALSE));
  }
}

int CMappingRow::ReadStyle(ROWCOL col, int member) {
  // A -1 member never reads its cell.
  if (member == -1) return -1;
  std::string text = CellText(col);
  // Matches the cell text against the names in index order, so "Dash" in the line-style column
  // gives 1. Text that matches no name reads as 0.
  for (const auto& [index, name] : NamesOf(col)) {
    if (name == text) return index;
  }
  return 0;
}

int CMappingRow::GetFillStyle() { return ReadStyle(kFillStyleCol, fillStyle_); }
int CMappingRow::GetLineStyle() { return ReadStyle(kLineStyleCol, lineStyle_); }
int CMappingRow::GetFont() { return ReadStyle(kFontCol, font_); }

int CMappingRow::GetWidth() {
  if (width_ == -1) return -1;
  std::string text = CellText(kWidthCol);
  // Text that is not a plain number reads as -1, the same value as a missing width column.
  return IsPlainNumber(text) ? Kvn::AtoiLong32(text) : -1;
}

// A width the cell holds as no plain number ("3a") is refused too: Store
// would otherwise leave the stored width and drop what the user typed.
bool CMappingRow::Validate() {
  if (width_ == -1) return true;
  int width = GetWidth();
  // The range is inclusive: "1" and "10" pass, while "0" and "11" show the message.
  if (width >= 1 && width <= 10) return true;
  ShowPageMessage(kWidthMessage);
  return false;
}

std::string CMappingRow::GetName() { return name_; }

// A value of -1 is recorded but leaves the cell as it is.
void CMappingRow::SetColor(int color) {
  colour_ = color;
  if (color != -1) SetCellValue(kColorCol, std::to_string(color));
}

int CMappingRow::GetColor() { return colour_; }

void CMappingRow::SetTextColor(int color) {
  textColour_ = color;
  if (color != -1) SetCellValue(kTextCol, std::to_string(color));
}

int CMappingRow::GetTextColor() { return textColour_; }

// Parses only the colours the row has and makes those cells editable colour cells, whatever their
// stored lock.
void CMappingRow::FillCells(std::string colorText, std::string textColorText) {
  if (colour_ != -1) {
    colour_ = static_cast<int>(ParseColorText(colorText));
    ColorCell(kColorCol, static_cast<COLORREF>(colour_), false);
  }
  if (textColour_ != -1) {
    textColour_ = static_cast<int>(ParseColorText(textColorText));
    ColorCell(kTextCol, static_cast<COLORREF>(textColour_), false);
  }
}

// The name cell is written even when the setting has no values.
CMappingRow::LoadedValues CMappingRow::BeginLoad() {
  LoadedValues loaded;
  ReadValues(loaded.values, loaded.readonly);
  NameCell();
  return loaded;
}

// The `blank` column is cleared and locked. Load passes the text column here, so a plain row shows
// no text colour, and textColour_ is left unchanged.
void CMappingRow::LoadColour(const LoadedValues& loaded, std::size_t index, ROWCOL shownIn, ROWCOL blank) {
  colour_ = static_cast<int>(ParseColorText(loaded.values[index]));
  ColorCell(shownIn, static_cast<COLORREF>(colour_), loaded.Locked(index));
  BlankCell(blank);
}

void CMappingRow::LoadStyle(const LoadedValues& loaded, std::size_t index, ROWCOL col, int& member) {
  if (member == -1) {
    BlankCell(col);
  } else {
    StyleCell(col, member, loaded.values[index], loaded.Locked(index));
  }
}

// Values 0 and 1 (visible, selectable) belong to other pages.
void CMappingRow::Load() {
  // Each Has check stops the load when the setting is shorter. With only three values, for
  // example, just the colour is loaded and the style, font and width cells are not touched.
  LoadedValues loaded = BeginLoad();
  assert(loaded.values.size() == loaded.readonly.size() && "configuration.size() == readonly.size()");
  if (!loaded.Has(2)) return;
  LoadColour(loaded, 2, kColorCol, kTextCol);
  if (!loaded.Has(3)) return;
  // Value 3 is shared between fill style and font. Each of the two cells is filled unless its
  // member is -1.
  LoadStyle(loaded, 3, kFillStyleCol, fillStyle_);
  LoadStyle(loaded, 3, kFontCol, font_);
  if (!loaded.Has(4)) return;
  LoadStyle(loaded, 4, kLineStyleCol, lineStyle_);
  if (!loaded.Has(5)) return;
  if (width_ == -1) {
    BlankCell(kWidthCol);
  } else {
    // Replaces the marker value with the parsed width, so it is no longer -1.
    width_ = Kvn::AtoiLong32(loaded.values[5]);
    WidthCell(loaded.values[5], loaded.Locked(5));
  }
}

// Position 3 takes the font when the row has one, and the fill style otherwise.
void CMappingRow::StoreColorAndStyle() {
  WriteColor(2, static_cast<COLORREF>(GetColor()));
  int font = GetFont();
  WriteValue(3, std::to_string(font != -1 ? font : GetFillStyle()));
}

void CMappingRow::Store() {
  StoreColorAndStyle();
  int font = GetFont();
  // Position 4 takes the line style, or else the font. When both are -1, position 4 is not
  // written.
  if (int lineStyle = GetLineStyle(); lineStyle != -1) {
    WriteValue(4, std::to_string(lineStyle));
  } else if (font != -1) {
    WriteValue(4, std::to_string(font));
  }
  // A width that reads as -1 leaves position 5 as stored, which is why Validate refuses
  // non-numeric widths.
  if (int width = GetWidth(); width != -1) WriteValue(5, std::to_string(width));
}

}  // namespace kvsettings
