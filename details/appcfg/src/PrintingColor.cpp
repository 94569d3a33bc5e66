#include "PrintingColor.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>
#include <kvn/SettingAccessors.h>

#include <cstddef>
#include <map>
#include <vector>

namespace {

constexpr size_t kBackgroundIndex = 13;
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A name the table does not know prints in the first colour.
size_t PrintingIndex(const std::string& name) {
  static const std::map<std::string, size_t> indexes = {
      {"LINE", 0},       {"BOX", 1},         {"TEXT", 2},   {"CIRCLE", 3},  {"ARC", 4},        {"NET", 5},
      {"PROPERTY", 6},   {"COMPONENT", 7},   {"LABEL", 8},  {"PIN", 9},     {"WIRE", 10},      {"ANNOTATION", 11},
      {"SELECTION", 12}, {"BACKGROUND", 13}, {"VALUE", 14}, {"BORDER", 15}, {"HIGHLIGHT", 16},
  };
  auto found = indexes.find(name);
  return found == indexes.end() ? 0 : found->second;
}

}  // namespace

std::optional<COLORREF> PrintingColor(const std::string& name) {
  if (GetNumericSetting("PRINTING") != 1.0f) return std::nullopt;
  size_t index = PrintingIndex(name);
  if (GetBoolSetting("PRINTFORCEBLACK")) return index == kBackgroundIndex ? kWhite : kBlack;
  std::vector<std::string> colors;
  GetConfigValues(Kvn::iAppConfiguration::Instance(), "PRINTINGCOLORS", colors);
  // The list is shorter than the table (15 colours by default, and a user
  // may set fewer): an object without a colour of its own prints black.
  return index < colors.size() ? Kvn::ColorFromText(colors[index]) : kBlack;
}
