#pragma once
// The Color Schemes page's grid of the 16 palette entries: two pairs of
// columns, an "ID" column with the entry's number and a "Color" column
// painted in its colour, entries 0..7 on the left and 8..15 on the right.
// It keeps each entry's screen and printer colour and shows one set at a
// time. A click on a colour cell, or Enter on one, lets the user pick the
// entry's colour in the common colour dialog; nothing can be typed into it.
#include <objectivegrid/GXGridWnd.h>

#include <array>
#include <cstddef>

namespace kvsettings {

class CColorDialog;

class CColorsGrid : public CGXGridWnd {
  DECLARE_DYNAMIC(CColorsGrid)
 public:
  // The page is asked which set its radio buttons show, and repaints its
  // preview after a pick.
  explicit CColorsGrid(CColorDialog& page) : page_(page) {}

  void OnInitialUpdate() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT point) override;

  COLORREF GetScreenColor(int entry) const { return entries_[static_cast<std::size_t>(entry)].screen; }
  COLORREF GetPrinterColor(int entry) const { return entries_[static_cast<std::size_t>(entry)].printer; }
  // Each stores the colour and shows the entry in that set.
  void SetScreenColor(int entry, COLORREF color);
  void SetPrinterColor(int entry, COLORREF color);
  // 1 shows the screen set in every cell, 0 the printer set.
  void ShowColorSet(int screen);
  // Picks the colour of the entry shown at row 0..7 in grid column 2 or 4.
  void PickColor(ROWCOL row, ROWCOL column);

 private:
  struct Entry {
    COLORREF screen = 0;
    COLORREF printer = 0;
  };

  void ShowEntry(int entry, bool screen);
  bool IsColorCell(ROWCOL row, ROWCOL col) const;

  CColorDialog& page_;
  std::array<Entry, 16> entries_{};
};

}  // namespace kvsettings
