/*
 * Maps integer identifiers to setting property names through two fixed tables, one of object and
 * layer names and one of sheet size names. An identifier outside a table makes the lookup return
 * false and leaves the output name untouched.
 */
#include <kvn/SettingKeyNames.h>

#include <array>
#include <cstddef>

namespace {

// Identifiers 0 to 10 are drawing objects, 11 to 16 layers.
constexpr std::array<const char*, 17> kObjectNames = {
    "LINE", "BOX", "TEXT", "CIRCLE", "ARC", "NET", "ATTRIBUTE", "COMPONENT", "LABEL", "PIN", "WIRE",
    "ANNOTATION_LAYER", "SELECTION_LAYER", "BACKGROUND_LAYER", "VALUE_LAYER", "BORDER_LAYER", "HIGHLIGHT_LAYER",
};
constexpr int kFirstLayerId = 11;
// The layers answer to a second range of identifiers as well.
constexpr int kLayerAliasOffset = 1036 - kFirstLayerId;

constexpr std::array<const char*, 11> kSheetSizeNames = {
    "A_SIZE_HR",  "B_SIZE_HR",  "C_SIZE_HR",  "D_SIZE_HR",  "E_SIZE_HR", "A4_SIZE_HR",
    "A3_SIZE_HR", "A2_SIZE_HR", "A1_SIZE_HR", "A0_SIZE_HR", "Z_SIZE_HR",
};

template <size_t N>
bool NameAt(const std::array<const char*, N>& names, int index, std::string& name) {
  if (index < 0 || static_cast<size_t>(index) >= N) return false;
  name = names[static_cast<size_t>(index)];
  return true;
}

}  // namespace

bool ObjectKeyName(int id, std::string& name) {
  // Ids from 1036 upward are shifted down by 1025, so 1036 to 1041 land on the layers 11 to 16;
  // e.g. 1038 becomes 13, BACKGROUND_LAYER. Ids 17 to 1035 and above 1041 fail.
  if (id >= kFirstLayerId + kLayerAliasOffset) id -= kLayerAliasOffset;
  return NameAt(kObjectNames, id, name);
}

bool SheetSizeKeyName(int id, std::string& name) { return NameAt(kSheetSizeNames, id, name); }
