#pragma once
// The netlist flow's page of one top level: its block, nothing else. Its
// template holds only the block list: the netlist project page's layout-tool
// controls, which this page would never show, fill or read, are left out.
#include <string>

#include "pages/project/TopLevelBlockPage.h"

namespace kvsettings {

class CNetlistTopLevelDialog : public CTopLevelBlockPage {
  DECLARE_DYNAMIC(CNetlistTopLevelDialog)
 public:
  CNetlistTopLevelDialog(CWnd* parent, const std::string& topLevel);

  BOOL OnInitDialog() override;
  bool OnPageApply() override;
};

}  // namespace kvsettings
