#pragma once
// The netlist flow's page of one top level: its block, nothing else. Its
// template also carries the layout-tool controls of the netlist project
// page, which stay hidden here.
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
