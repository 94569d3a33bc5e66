/*
 * Maps the layer indexes 10..15 to their scheme-file keyword and their setting name through one
 * table, indexed from kFirstLayerIndex. Any other index gives empty text.
 */
#include "pages/colour/ColorScheme.h"

namespace {

struct Layer {
  const char* keyword;
  const char* setting;
};

constexpr Layer kLayers[] = {
    {"ANNO_LAYER", "ANNOTATION"}, {"SELECTION_LAYER", "SELECTION"}, {"WINDOW_BACKGROUND", "BACKGROUND"},
    {"VALUE_LAYER", "VALUE"},     {"BORDER_LAYER", "BORDER"},       {"HIGHLIGHT", "HIGHLIGHT"},
};

// For example, index 12 gives kLayers[2], which is WINDOW_BACKGROUND with BACKGROUND.
const Layer* LayerAt(int index) {
  return index >= kFirstLayerIndex && index <= kLastLayerIndex ? &kLayers[index - kFirstLayerIndex] : nullptr;
}

}  // namespace

std::string LayerKeyName(int index) { return LayerAt(index) ? LayerAt(index)->keyword : ""; }

std::string LayerSettingName(int index) { return LayerAt(index) ? LayerAt(index)->setting : ""; }
