#pragma once
// The layout tool the netlist is made for, chosen from the installation's
// displayed tools, with its constraints definition and PCB configuration
// files: the tool's own, or custom files of the project. Each list entry
// keeps its own tool, so tools of equal display names stay apart: the tool
// shown is the tool stored. With no entry chosen the project keeps its tool.
#include "pages/project/CustomLayoutFile.h"
#include "pages/project/LayoutTools.h"
#include "pages/base/ProjectField.h"

namespace kvsettings {

class CLayoutToolField : public CProjectField {
 public:
  CLayoutToolField(int listId, const CustomLayoutFileIds& constraints, const CustomLayoutFileIds& configuration);

  void Bind(CDataExchange* dx) override;
  void Load(CProjectConfiguration& context) override;
  void Store(CProjectConfiguration& context) override;
  bool OnClicked(UINT id) override;
  bool OnSelectionChanged(UINT id) override;

 private:
  // The tool of the chosen entry; null when none is chosen.
  const LayoutToolMap::value_type* Chosen() const;

  int listId_;
  CComboBox list_;
  CCustomLayoutFile constraints_;
  CCustomLayoutFile configuration_;
  LayoutToolMap tools_;  // each list entry's item data points at its tool here
};

}  // namespace kvsettings
