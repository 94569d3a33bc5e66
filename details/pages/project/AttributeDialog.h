#pragma once
// "Border Properties": the border properties' values in a Name/Value grid.
// The caller hands in the values and the lists of allowed values; after OK
// the values read back are what the grid holds, deleted rows gone.
#include <mfc/afxwin.h>

#include <map>
#include <string>
#include <vector>

#include "pages/project/AttributesGrid.h"

namespace kvsettings {

class CAttributeDialog : public CDialog {
  DECLARE_DYNAMIC(CAttributeDialog)
 public:
  using Values = std::map<std::string, std::string>;
  using ValueLists = std::map<std::string, std::vector<std::string>>;

  explicit CAttributeDialog(CWnd* parent);

  void SetValues(const Values& values);
  void SetValueLists(const ValueLists& lists);
  void GetValues(Values& values) const;

  BOOL OnInitDialog() override;

 protected:
  void OnOK() override;
  void OnCancel() override;

 private:
  void FillGrid();
  // The grid's choice-list text for a name: "<Empty>", the allowed values
  // and the current value when it is not among them; "" without a list.
  std::string ChoiceText(const std::string& name, const std::string& value) const;
  void OnDelete();
  void OnAdd();
  BOOL OnNcActivate(BOOL active);

  CAttributesGrid grid_;
  Values values_;
  ValueLists choices_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
