/*
 * Builds the Font Mappings grid from the kStrokeFonts table, one row and one FontMapping record
 * per stroke font, with grid row r backed by mappings_[r - 1]. OnInitialUpdate lays out the
 * columns and rows and then creates the records through AddFont, so the store must be set before
 * the grid is initialised. LoadMappings and StoreMappings pass through the records in row order.
 * Enter opens EditMapping, which seeds a font dialog from the record and writes the choice back;
 * Delete runs RemoveMapping. A click reports the row's lock to the owner page's buttons.
 */
#include "pages/editor/FontsGrid.h"

#include <mfc/fontdialog.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "pages/editor/BitmapBtnDel.h"
#include "pages/editor/BitmapBtnEdit.h"
#include "pages/editor/FontDialog.h"
#include "pages/editor/PageGridStyle.h"

namespace kvsettings {

namespace {

// Column 1 holds the stroke font names; column 0 is hidden by giving it zero width.
constexpr ROWCOL kFontColumn = 2;
// The name column is as wide as this many average characters.
constexpr int kNameColumnCharacters = 16;
// A fixed starting height for the font dialog; it is not read from the record.
constexpr int kFontDialogHeight = 30;

// The name is written into column 1. The key names the row's setting, and IsRowReadOnly looks it
// up as the property name.
struct StrokeFont {
  const char* shownName;
  const char* propertyKey;
};

// The schematic editor's stroke fonts, in row order.
constexpr StrokeFont kStrokeFonts[] = {
    {"Fixed", "FIXED"},
    {"Roman", "ROMAN"},
    {"Roman Italic", "ROMANITALIC"},
    {"Roman Bold", "ROMANBOLD"},
    {"Roman Bold Italic", "ROMANBOLDITALIC"},
    {"Sans Serif", "SANSSERIF"},
    {"Script", "SCRIPT"},
    {"Sans Serif Bold", "SANSSERIFBOLD"},
    {"Script Bold", "SCRIPTBOLD"},
    {"Gothic", "GOTHIC"},
    {"Old English", "OLDENGLISH"},
    {"Kanji", "KANJI"},
    {"Plot", "PLOT"},
};
// Derived from the table, so a new entry also adds a row and its row height.
constexpr ROWCOL kFontRows = std::size(kStrokeFonts);

// The font's face field holds 31 bytes and the terminating zero, while a
// stored face may be any length: a longer face is cut at the last whole
// UTF-8 character that fits.
void CopyFaceName(char (&field)[LF_FACESIZE], const std::string& faceName) {
  std::size_t length = std::min(faceName.size(), sizeof field - 1);
  // Steps back over UTF-8 continuation bytes (10xxxxxx) so a cut never splits a character. For a
  // 33-byte face whose last three-byte character spans bytes 30 to 32, length starts at 31, a
  // continuation byte, and drops to 30, a lead byte, so 30 bytes are copied. A face that fits
  // whole is never shortened.
  while (length > 0 && length < faceName.size() && (static_cast<unsigned char>(faceName[length]) & 0xC0) == 0x80) {
    --length;
  }
  // copy writes no terminator, hence the next line.
  faceName.copy(field, length);
  field[length] = '\0';
}

}  // namespace

IMPLEMENT_DYNAMIC(CFontsGrid, CGXGridWnd)

BEGIN_MESSAGE_MAP(CFontsGrid, CGXGridWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

int CFontsGrid::NameColumnWidth() const { return kNameColumnCharacters * Width_LPtoDP(1000); }

// For example, a 400-pixel width with a 160-pixel name column leaves 240 pixels for the font
// cells.
void CFontsGrid::FitFontColumn(int width) { SetColWidth(kFontColumn, kFontColumn, width - NameColumnWidth()); }

void CFontsGrid::OnInitialUpdate() {
  CGXGridWnd::OnInitialUpdate();
  SetScrollBarMode(SB_VERT, gxnAutomatic);
  // There is no horizontal scroll bar because the font column is sized to fill the remaining
  // width.
  SetScrollBarMode(SB_HORZ, 0);
  SetColWidth(0, 0, 0);
  // The rows exist before AddFont gives each of them a record.
  SetRowCount(kFontRows);
  SetColCount(2);
  // Registered for cells that want a button beside their text; no cell
  // of this grid does.
  RegisterControl(CBitmapBtnEdit::kControlId, new CBitmapBtnEdit(this));
  RegisterControl(CBitmapBtnDel::kControlId, new CBitmapBtnDel(this));
  ChangeStandardStyle(PageGridStyle());
  // Covers the header row and every font row: 1.5 times the device height of 1000 logical units.
  SetRowHeight(0, kFontRows, static_cast<int>(1.5 * Height_LPtoDP(1000)));
  SetColWidth(1, 1, NameColumnWidth());
  RECT client;
  GetClientRect(&client);
  FitFontColumn(static_cast<int>(client.right - client.left));
  SetValueRange(CGXRange(0, 1), "Stroke font");
  SetValueRange(CGXRange(0, kFontColumn), "Scaleable font");
  // Records are appended in table order starting at grid row 1, so table entry k lands on row k +
  // 1 and GetMapping(row - 1) finds it.
  for (const StrokeFont& font : kStrokeFonts) AddFont(font.shownName, font.propertyKey, 1);
}

// Ignores the passed size and measures the window itself.
void CFontsGrid::OnSize(UINT, int, int) {
  RECT window;
  GetWindowRect(&window);
  FitFontColumn(static_cast<int>(window.right - window.left));
}

void CFontsGrid::AddFont(const char* shownName, const char* propertyKey, int) {
  auto mapping = std::make_unique<FontMapping>(this, nextRow_);
  // The record receives the store pointer held at this moment, which is why SetConfiguration must
  // come first.
  mapping->SetConfiguration(store_);
  mapping->SetPropertyKey(propertyKey);
  mapping->SetShownName(shownName);
  mapping->FillRow();
  mappings_.push_back(std::move(mapping));
  // Only ever advances, so each call takes the next grid row.
  ++nextRow_;
}

void CFontsGrid::LoadMappings() {
  for (const auto& mapping : mappings_) mapping->Load();
}

void CFontsGrid::StoreMappings() {
  for (const auto& mapping : mappings_) mapping->Store();
}

// at() throws for an index outside the records; a header row would give -1, which becomes a huge
// unsigned index. Callers check IsFontRow first.
FontMapping* CFontsGrid::GetMapping(int index) { return mappings_.at(static_cast<std::size_t>(index)).get(); }

void CFontsGrid::WriteLockedCell(ROWCOL row, ROWCOL col, const std::string& text) {
  // Released only for this write, so the read-only cell can take the text. The lock is set on
  // afterwards whatever it was before.
  GetParam()->SetLockReadOnly(FALSE);
  SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(text.c_str()).SetReadOnly(TRUE));
  GetParam()->SetLockReadOnly(TRUE);
}

void CFontsGrid::ClearMappingCell(ROWCOL row) { WriteLockedCell(row, kFontColumn, ""); }

void CFontsGrid::RemoveMapping(ROWCOL row) {
  if (!IsFontRow(row)) return;
  ClearMappingCell(row);
  // Only the record loses its face here; the setting changes when StoreMappings runs.
  GetMapping(static_cast<int>(row) - 1)->SetFaceName("");
}

bool CFontsGrid::IsRowReadOnly(ROWCOL row) {
  // A row counts as locked only if it is a font row, a store is set, the property is found and any
  // of its readonly bytes is nonzero.
  if (!IsFontRow(row) || !store_) return false;
  Kvn::ConfigProperty property;
  property.name = GetMapping(static_cast<int>(row) - 1)->GetPropertyKey();
  if (!store_->GetProperty(property)) return false;
  return std::any_of(property.readonly.begin(), property.readonly.end(), [](char locked) { return locked != 0; });
}

void CFontsGrid::EditMapping(ROWCOL row, ROWCOL) {
  if (!IsFontRow(row)) return;
  FontMapping& mapping = *GetMapping(static_cast<int>(row) - 1);
  LOGFONTA initial;
  initial.lfHeight = kFontDialogHeight;
  initial.lfWeight = mapping.GetWeight();
  initial.lfItalic = static_cast<BYTE>(mapping.GetFlags() & FontMapping::kItalic);
  initial.lfUnderline = static_cast<BYTE>(mapping.GetFlags() & FontMapping::kUnderline);
  initial.lfStrikeOut = static_cast<BYTE>(mapping.GetFlags() & FontMapping::kStrikeout);
  initial.lfCharSet = static_cast<BYTE>(mapping.GetCharSet());
  CopyFaceName(initial.lfFaceName, mapping.GetFaceName());

  ::CFontDialog dialog(&initial, CF_SCREENFONTS | CF_EFFECTS, nullptr, nullptr);
  // Cancel, or a dialog with no face chosen, leaves the record untouched.
  if (dialog.DoModal() != IDOK || dialog.GetFaceName().IsEmpty()) return;
  LOGFONTA chosen;
  dialog.GetCurrentFont(&chosen);
  mapping.SetWeight(dialog.GetWeight());
  mapping.SetCharSet(chosen.lfCharSet);
  mapping.SetStyleName(static_cast<LPCSTR>(dialog.GetStyleName()));
  int flags = 0;
  // Only a weight of exactly FW_BOLD sets the bold flag; a weight of 600 is stored as a weight but
  // sets no flag.
  if (dialog.GetWeight() == FW_BOLD) flags |= FontMapping::kBold;
  if (dialog.IsItalic()) flags |= FontMapping::kItalic;
  if (dialog.IsUnderline()) flags |= FontMapping::kUnderline;
  if (dialog.IsStrikeOut()) flags |= FontMapping::kStrikeout;
  mapping.SetFont(static_cast<LPCSTR>(dialog.GetFaceName()), flags);
}

BOOL CFontsGrid::OnCellClick(ROWCOL row, ROWCOL, UINT, POINT) {
  // Clicks on the header row leave the buttons as they are.
  if (row != 0 && ownerPage_) ownerPage_->EnableButtons(!IsRowReadOnly(row));
  return TRUE;
}

BOOL CFontsGrid::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT point) {
  return OnCellClick(row, col, flags, point);
}

BOOL CFontsGrid::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return CGXGridWnd::PreTranslateMessage(msg);
  ROWCOL row = 0;
  ROWCOL col = 0;
  // With no current cell, neither Delete nor Enter acts on a row.
  bool inFontColumn = GetCurrentCell(row, col) && col == kFontColumn;
  switch (msg->wParam) {
    case VK_DELETE:
      if (!inFontColumn) break;
      RemoveMapping(row);
      return TRUE;
    case VK_RETURN:
      if (inFontColumn) EditMapping(row, kFontColumn);
      // Enter is consumed whether or not the current cell is in the font column.
      return TRUE;
    // The arrows and Escape do nothing here; Escape in particular must not
    // end the settings dialog.
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_ESCAPE:
      return TRUE;
    default:
      break;
  }
  return CGXGridWnd::PreTranslateMessage(msg);
}

}  // namespace kvsettings
