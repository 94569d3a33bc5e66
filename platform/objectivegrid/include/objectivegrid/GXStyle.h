#pragma once
// Cell styles and ranges of the grid kit. A style holds only the attributes
// it sets; a cell shows its own style laid over the grid's standard style.
#include <mfc/afxstring.h>
#include <win32/gdi.h>
#include <win32/types.h>

#include <map>
#include <optional>
#include <string>

using ROWCOL = unsigned long;

// How a style changes the style already there: its set attributes replace
// (override), fill only the unset ones (apply new), replace the whole style
// (copy), or remove the attributes it sets (exclude).
enum GXModifyType { gxOverride = 0, gxApplyNew = 1, gxCopy = 2, gxExclude = 3 };

// Update flags of the grid's operations.
constexpr UINT GX_INVALIDATE = 1;
constexpr UINT GX_UPDATENOW = 2;

// The kit's standard cell controls, by id.
constexpr WORD GX_IDS_CTRL_EDIT = 52520;
constexpr WORD GX_IDS_CTRL_CHECKBOX = 52523;
constexpr WORD GX_IDS_CTRL_RADIOBTN = 52524;
constexpr WORD GX_IDS_CTRL_COMBOBOX = 52528;  // a drop-down of the choice list's texts
constexpr WORD GX_IDS_CTRL_CBS_DROPDOWNLIST = 52529;
constexpr WORD GX_IDS_CTRL_MASKEDIT = 52535;
// A drop-down list whose width fits its choices.
constexpr WORD GX_IDS_CTRL_TEXTFIT = 52539;

// User attributes the standard edit reads: an input mask ("#" takes one
// digit) and the prompt shown for positions not yet typed.
constexpr WORD GX_IDS_UA_INPUTMASK = 51023;
constexpr WORD GX_IDS_UA_INPUTPROMPT = 51024;
// The range a cell's value should keep and the message for one outside it;
// kept with the cell for the program, the stand-in's cells do not check them.
constexpr WORD GX_IDS_UA_VALID_MIN = 51011;
constexpr WORD GX_IDS_UA_VALID_MAX = 51012;
constexpr WORD GX_IDS_UA_VALID_MSG = 51013;
// The pixel width of a text-fit list's drop-down.
constexpr WORD GX_IDS_UA_TEXTFIT_WIDTH = 51032;

constexpr UINT DT_RIGHT = 0x0002;

class CGXStyle {
 public:
  // The value also makes the value type 0 (text).
  CGXStyle& SetValue(LPCSTR value);
  CGXStyle& SetValueType(int type);
  CGXStyle& SetControl(WORD id);
  // Choices, each followed by "\n".
  CGXStyle& SetChoiceList(LPCSTR choices);
  CGXStyle& SetReadOnly(BOOL readOnly);
  // A disabled cell cannot become the current cell.
  CGXStyle& SetEnabled(BOOL enabled);
  CGXStyle& SetHorizontalAlignment(UINT alignment);  // DT_LEFT, DT_CENTER, DT_RIGHT
  CGXStyle& SetVerticalAlignment(UINT alignment);
  CGXStyle& SetInterior(COLORREF color);
  CGXStyle& SetTextColor(COLORREF color);
  CGXStyle& SetUserAttribute(WORD id, LPCSTR value);

  bool GetIncludeValue() const { return value_.has_value(); }
  bool GetIncludeControl() const { return control_.has_value(); }
  bool GetIncludeInterior() const { return interior_.has_value(); }
  bool GetIncludeHorizontalAlignment() const { return horizontalAlignment_.has_value(); }

  // An unset attribute reads as the kit's default.
  CString GetValue() const { return value_.value_or("").c_str(); }
  int GetValueType() const { return valueType_.value_or(0); }
  WORD GetControl() const { return control_.value_or(0); }
  CString GetChoiceList() const { return choiceList_.value_or("").c_str(); }
  BOOL GetReadOnly() const { return readOnly_.value_or(FALSE); }
  BOOL GetEnabled() const { return enabled_.value_or(TRUE); }
  UINT GetHorizontalAlignment() const { return horizontalAlignment_.value_or(DT_LEFT); }
  UINT GetVerticalAlignment() const { return verticalAlignment_.value_or(0); }
  COLORREF GetInterior() const { return interior_.value_or(RGB(255, 255, 255)); }
  COLORREF GetTextColor() const { return textColor_.value_or(0); }
  CString GetUserAttribute(WORD id) const;
  bool GetIncludeUserAttribute(WORD id) const { return userAttributes_.count(id) != 0; }

  void ChangeStyle(const CGXStyle& other, GXModifyType mode);

 private:
  template <class T>
  static void Change(std::optional<T>& mine, const std::optional<T>& theirs, GXModifyType mode);

  std::optional<std::string> value_;
  std::optional<int> valueType_;
  std::optional<WORD> control_;
  std::optional<std::string> choiceList_;
  std::optional<BOOL> readOnly_;
  std::optional<BOOL> enabled_;
  std::optional<UINT> horizontalAlignment_;
  std::optional<UINT> verticalAlignment_;
  std::optional<COLORREF> interior_;
  std::optional<COLORREF> textColor_;
  std::map<WORD, std::string> userAttributes_;
};

// A block of cells: one cell, whole rows, whole columns or the whole table.
// Whole rows and columns reach as far as the grid's counts at the time of use.
struct CGXRange {
  CGXRange() = default;
  CGXRange(ROWCOL row, ROWCOL col) : top(row), left(col), bottom(row), right(col) {}
  CGXRange(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) : top(top), left(left), bottom(bottom), right(right) {}
  CGXRange& SetRows(ROWCOL first, ROWCOL last);
  CGXRange& SetCols(ROWCOL first, ROWCOL last);
  CGXRange& SetTable();
  bool Contains(ROWCOL row, ROWCOL col) const;

  ROWCOL top = 0, left = 0, bottom = 0, right = 0;
  bool wholeRows = false, wholeCols = false;
};
