#pragma once
// One row of the fonts grid: which scaleable font stands in for one of the
// schematic editor's stroke fonts, tied to that font's setting. The record
// is read when the page opens, changed by the font dialog or by removal,
// and written back only when the page is applied.
#include <kvn/AppConfiguration.h>
#include <objectivegrid/GXStyle.h>

#include <string>
#include <utility>

namespace kvsettings {

class CFontsGrid;

class FontMapping {
 public:
  // Style flags of a mapped font.
  static constexpr int kItalic = 1;
  static constexpr int kBold = 2;
  static constexpr int kUnderline = 4;
  static constexpr int kStrikeout = 8;

  FontMapping(CFontsGrid* grid, ROWCOL row);

  void SetConfiguration(Kvn::iAppConfiguration* store) { store_ = store; }
  void SetPropertyKey(std::string key) { key_ = std::move(key); }
  const std::string& GetPropertyKey() const { return key_; }
  void SetShownName(std::string name) { shownName_ = std::move(name); }
  ROWCOL GetRow() const { return row_; }

  // Takes the face and the flags and shows them in the row's font cell:
  // the face ("0" shows nothing) followed by its style words.
  void SetFont(const std::string& faceName, int flags);
  // "" and "0" mean unmapped.
  void SetFaceName(std::string faceName) { faceName_ = std::move(faceName); }
  const std::string& GetFaceName() const { return faceName_; }
  int GetFlags() const { return flags_; }
  // An empty name becomes "NONE".
  void SetStyleName(const std::string& styleName);
  const std::string& GetStyleName() const { return styleName_; }
  void SetWeight(int weight) { weight_ = weight; }
  int GetWeight() const { return weight_; }
  void SetCharSet(int charSet) { charSet_ = charSet; }
  int GetCharSet() const { return charSet_; }

  // Writes the shown name and the face into the row's two read-only cells.
  void FillRow();
  // Reads the setting; a setting with too few values leaves the record
  // partly read and the cell as it was.
  void Load();
  // Writes the mapping into the setting's first eight values; an unmapped
  // row gives the setting back its inherited values.
  void Store();
  void ResetProperty();

 private:
  CFontsGrid* grid_;
  Kvn::iAppConfiguration* store_ = nullptr;
  ROWCOL row_;
  std::string shownName_;
  std::string faceName_;
  int flags_ = 0;
  std::string styleName_;
  std::string key_;
  int weight_ = 0;
  int charSet_ = 0;
};

}  // namespace kvsettings
