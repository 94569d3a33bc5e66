#pragma once
// One row of the border properties grid: a property's name, the choices it
// offers (the grid kit's choice-list text, empty for a free text) and the
// value it was shown with.
#include <objectivegrid/GXStyle.h>

#include <string>

namespace kvsettings {

class CAttributesGrid;

struct AttributeRow {
  ROWCOL number = 0;  // the grid row it shows
  std::string name;
  std::string choices;
  std::string value;
  CAttributesGrid* grid = nullptr;
};

}  // namespace kvsettings
