#pragma once
// One row of a mapping grid: the colours and drawing styles of one setting.
// This class is the row of a schematic object (an Object setting: visible,
// selectable, colour, fill style or font, line style, width); subclasses
// serve layers, texts and table objects. A row fills its own cells from the
// setting's values and locks, keeps the picked colours, reads styles and the
// width back out of its cells, and writes them to the store.
//
// The six column members hold 1 (used) or -1 (not used) from the grid until
// Load replaces the used ones by the stored values.
#include <objectivegrid/GXStyle.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Kvn {
class iAppConfiguration;
}

namespace kvsettings {

class CMappingGrid;

class CMappingRow {
 public:
  CMappingRow(CMappingGrid* grid, Kvn::iAppConfiguration* configuration, int row);
  virtual ~CMappingRow() = default;
  CMappingRow(const CMappingRow&) = delete;
  CMappingRow& operator=(const CMappingRow&) = delete;

  void SetName(std::string name) { name_ = std::move(name); }
  void SetKey(std::string key) { key_ = std::move(key); }
  std::string GetLabel() const { return name_; }

  virtual bool Validate();
  virtual void Store();
  // A scheme's colour texts ("0xRRGGBB") into the used colour cells; the
  // store is not written.
  virtual void FillCells(std::string colorText, std::string textColorText);
  virtual std::string GetName();
  virtual void SetColor(int color);
  virtual int GetColor();
  virtual void SetTextColor(int color);
  virtual int GetTextColor();
  virtual void SetFillStyle(int style) { fillStyle_ = style; }
  virtual int GetFillStyle();
  virtual void SetLineStyle(int style) { lineStyle_ = style; }
  virtual int GetLineStyle();
  virtual void SetFont(int font) { font_ = font; }
  virtual int GetFont();
  virtual void SetWidth(int width) { width_ = width; }
  // -1 without a Width column or for a text that is no plain number; an
  // empty cell reads as 0.
  virtual int GetWidth();
  virtual void Load();

 protected:
  static constexpr ROWCOL kNameCol = 1;
  static constexpr ROWCOL kColorCol = 2;
  static constexpr ROWCOL kTextCol = 3;
  static constexpr ROWCOL kFillStyleCol = 4;
  static constexpr ROWCOL kLineStyleCol = 5;
  static constexpr ROWCOL kFontCol = 6;
  static constexpr ROWCOL kWidthCol = 7;

  // The setting's values with one lock each; both empty when unregistered.
  void ReadValues(std::vector<std::string>& values, std::vector<char>& readonly) const;
  void WriteValue(int index, const std::string& text) const;
  void WriteColor(int index, COLORREF color) const { WriteValue(index, FormatColor(color)); }
  static std::string FormatColor(COLORREF color);

  // The cell forms.
  void NameCell();
  void BlankCell(ROWCOL col);
  void ColorCell(ROWCOL col, COLORREF color, bool readonly);
  // A style column (fill style, line style, font) from a stored index text;
  // the member takes the index.
  void StyleCell(ROWCOL col, int& member, const std::string& text, bool readonly);
  void WidthCell(const std::string& text, bool readonly);
  void SetCellValue(ROWCOL col, const std::string& text);

  // Load's walk over the stored values, shared by the row kinds.
  struct LoadedValues {
    std::vector<std::string> values;
    std::vector<char> readonly;
    bool Has(std::size_t index) const { return index < values.size(); }
    bool Locked(std::size_t index) const { return index < readonly.size() && readonly[index]; }
  };
  LoadedValues BeginLoad();
  // The colour from value `index`, shown in `shownIn`; `blank` is the other
  // colour column.
  void LoadColour(const LoadedValues& loaded, std::size_t index, ROWCOL shownIn, ROWCOL blank);
  // A used style column from value `index`, otherwise a blank cell.
  void LoadStyle(const LoadedValues& loaded, std::size_t index, ROWCOL col, int& member);

  // Value 2 the colour, value 3 the font or else the fill style.
  void StoreColorAndStyle();

  const std::string& Key() const { return key_; }
  Kvn::iAppConfiguration* Configuration() const { return configuration_; }

  int colour_ = -1;
  int textColour_ = -1;
  int fillStyle_ = -1;
  int lineStyle_ = -1;
  int font_ = -1;
  int width_ = -1;

 private:
  void SetCell(ROWCOL col, const CGXStyle& style);
  std::string CellText(ROWCOL col) const;
  std::map<int, std::string>& NamesOf(ROWCOL col);
  int ReadStyle(ROWCOL col, int member);

  int row_;
  std::string name_;
  std::string key_;
  CMappingGrid* grid_;
  std::map<int, std::string> fillStyleNames_;
  std::map<int, std::string> lineStyleNames_;
  std::map<int, std::string> fontNames_;
  Kvn::iAppConfiguration* configuration_;
};

}  // namespace kvsettings
