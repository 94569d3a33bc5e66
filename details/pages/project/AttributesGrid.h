#pragma once
// The Name/Value grid of the border properties: names read-only, values
// typed or, where the property has a list, chosen from it ("<Empty>" for
// no value).
#include <objectivegrid/GXGridWnd.h>

#include <map>
#include <string>

#include "pages/project/AttributeRow.h"
#include "pages/project/GridRows.h"

namespace kvsettings {

class CAttributesGrid : public CGXGridWnd {
  DECLARE_DYNAMIC(CAttributesGrid)
 public:
  // The value shown for an empty value in a cell with choices.
  static constexpr const char* kEmptyChoice = "<Empty>";

  void AddRow(const std::string& name, const std::string& choices, const std::string& value);
  void DeleteRow(ROWCOL row);
  // name -> value of every row; "<Empty>" reads as "".
  void WriteValues(std::map<std::string, std::string>& values);

  void OnInitialUpdate() override;
  BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT point) override {
    return OnCellClick(row, col, flags, point);
  }

 protected:
  // A click starts nothing beyond what the cell does itself.
  BOOL OnCellClick(ROWCOL, ROWCOL, UINT, POINT) { return TRUE; }
  void OnSize(UINT type, int width, int height);

 private:
  void Insert(const AttributeRow& row);

  CGridRows<AttributeRow> rows_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
