/*
 * Keeps one font mapping record per grid row and moves it between the store and the grid. Load
 * reads the row's setting and shows it through SetFont, and the setters change the record. Store
 * writes it back as eight values, or resets the setting when the face is unmapped. Load and Store
 * need SetConfiguration and SetPropertyKey first, and without a store they do nothing.
 */
#include "pages/editor/FontMapping.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include <cstddef>
#include <iterator>
#include <vector>

#include "pages/editor/FontsGrid.h"

namespace kvsettings {

namespace {

constexpr ROWCOL kNameColumn = 1;
constexpr ROWCOL kFontColumn = 2;

// The setting's values by index: face, style, weight, character set, then
// the switches italic, underline, strikeout and bold.
constexpr std::size_t kValueCount = 8;

bool IsUnmapped(const std::string& faceName) { return faceName.empty() || faceName == "0"; }

const char* Switch(bool on) { return on ? "1" : "0"; }

// Replaces the value at `index`, or appends it when the list is shorter.
void SetListValue(std::vector<std::string>& values, std::size_t index, const std::string& text) {
  // Store calls this with indexes 0 to 7 in order, so an append always lands at the given index.
  if (index < values.size()) {
    values[index] = text;
  } else {
    values.push_back(text);
  }
}

}  // namespace

FontMapping::FontMapping(CFontsGrid* grid, ROWCOL row) : grid_(grid), row_(row) {}

void FontMapping::SetFont(const std::string& faceName, int flags) {
  faceName_ = faceName;
  flags_ = flags;
  // For example, face "Arial" with kBold and kItalic shows "Arial Bold Italic", and face "0"
  // without flags shows the empty text.
  std::string shown = faceName == "0" ? "" : faceName;
  if (flags & kBold) shown += " Bold";
  if (flags & kItalic) shown += " Italic";
  if (flags & kUnderline) shown += " Underline";
  if (flags & kStrikeout) shown += " Strikeout";
  grid_->WriteLockedCell(row_, kFontColumn, shown);
}

void FontMapping::SetStyleName(const std::string& styleName) { styleName_ = styleName.empty() ? "NONE" : styleName; }

void FontMapping::FillRow() {
  grid_->WriteLockedCell(row_, kNameColumn, shownName_);
  // An empty face writes a single blank instead of the empty text.
  grid_->WriteLockedCell(row_, kFontColumn, faceName_.empty() ? " " : faceName_);
}

void FontMapping::Load() {
  if (!store_) return;
  std::vector<std::string> values;
  std::vector<char> locks;
  GetConfigValues(*store_, key_, values, locks);
  // With fewer than two values nothing changes, not even the face.
  if (values.size() < 2) return;
  const std::string& faceName = values[0];
  int flags = 0;
  // An unmapped face "0" skips the other values and shows with no flags.
  if (faceName != "0") {
    // Each value is kept as it is read: values that end early leave the
    // record partly read and the cell as it was.
    styleName_ = values[1];
    if (values.size() == 2) return;
    weight_ = Kvn::StringToInt(values[2]);
    if (values.size() == 3) return;
    charSet_ = Kvn::StringToInt(values[3]);
    const int switches[] = {kItalic, kUnderline, kStrikeout, kBold};
    for (std::size_t i = 0; i < std::size(switches); ++i) {
      // For example, with five values only italic is read from values[4], and the return comes
      // before SetFont, so the cell keeps its old text.
      if (values.size() == 4 + i) return;
      if (values[4 + i] == "1") flags |= switches[i];
    }
  }
  SetFont(faceName, flags);
}

void FontMapping::Store() {
  if (!store_) return;
  if (IsUnmapped(faceName_)) return ResetProperty();
  Kvn::ConfigProperty property;
  property.name = key_;
  // The whole property is fetched first, so values past the eighth are kept; a property the store
  // does not give leaves the setting untouched.
  if (!store_->GetProperty(property)) return;
  const std::string texts[kValueCount] = {faceName_,
                                          styleName_,
                                          std::to_string(weight_),
                                          std::to_string(charSet_),
                                          Switch(flags_ & kItalic),
                                          Switch(flags_ & kUnderline),
                                          Switch(flags_ & kStrikeout),
                                          Switch(flags_ & kBold)};
  for (std::size_t i = 0; i < kValueCount; ++i) SetListValue(property.values, i, texts[i]);
  store_->SetProperty(property);
}

void FontMapping::ResetProperty() {
  Kvn::ConfigProperty property;
  property.name = key_;
  // A property the store does not give is left as it is.
  if (!store_->GetProperty(property)) return;
  property.values = property.inherited;
  store_->SetProperty(property);
}

}  // namespace kvsettings
