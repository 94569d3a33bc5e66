/*
 * Joins the layout tool list with two custom-file groups, constraints and PCB configuration. Load
 * reads the tool table into tools_, lists each displayed tool with item data pointing at its
 * entry, selects the project's tool, and loads both groups with that tool's own file paths.
 * Choosing another tool shows the new tool's files and clears both switches. Store writes the
 * chosen tool, then each group.
 */
#include "pages/project/LayoutToolField.h"

#include <string>

namespace kvsettings {

namespace {

using Tool = LayoutToolMap::value_type;

// Clearing a custom constraints file goes through SetConstraintsFile with an empty text.
const CustomLayoutFileKind kConstraints{"CnsFileName", &IProjectData::SetConstraintsFile, "cns",
                                        "Constraints Definition (*.cns)|*.cns|All Files (*.*)|*.*||",
                                        "Constraints Definition"};
const CustomLayoutFileKind kConfiguration{"PcbCfgFileName", &IProjectData::SetPcbConfigurationFile, "cfg",
                                          "PCB Configuration (*.cfg)|*.cfg|All Files (*.*)|*.*||",
                                          "PCB Configuration"};

}  // namespace

CLayoutToolField::CLayoutToolField(int listId, const CustomLayoutFileIds& constraints,
                                   const CustomLayoutFileIds& configuration)
    : listId_(listId), constraints_(constraints, kConstraints), configuration_(configuration, kConfiguration) {}

void CLayoutToolField::Bind(CDataExchange* dx) {
  DDX_Control(dx, listId_, list_);
  constraints_.Bind(dx);
  configuration_.Bind(dx);
}

const Tool* CLayoutToolField::Chosen() const {
  int chosen = list_.GetCurSel();
  // Item data holds a pointer into tools_, which stays valid until Load replaces the map.
  return chosen == CB_ERR ? nullptr : reinterpret_cast<const Tool*>(list_.GetItemData(chosen));
}

void CLayoutToolField::Load(CProjectConfiguration& context) {
  // The list is emptied before tools_ is replaced, since its item data point into the old map.
  list_.ResetContent();
  tools_ = ReadLayoutTools();
  for (const Tool& tool : tools_) {
    // Hidden tools are left out of the list but remain in tools_.
    if (!tool.second.display) continue;
    int index = list_.AddString(tool.second.displayName.c_str());
    list_.SetItemData(index, reinterpret_cast<DWORD_PTR>(&tool));
  }
  // The project's own tool is chosen, found by its name; a tool that is not
  // offered (or not known) leaves the list without a choice.
  const std::string current = context.project->GetLayoutTool();
  for (int i = 0; i < list_.GetCount(); ++i) {
    if (reinterpret_cast<const Tool*>(list_.GetItemData(i))->first == current) list_.SetCurSel(i);
  }
  auto tool = tools_.find(current);
  // The files come from tools_ itself, so a hidden tool still shows its files, while an unknown
  // tool gives a default entry's paths.
  const LayoutToolEntry shown = tool == tools_.end() ? LayoutToolEntry() : tool->second;
  constraints_.Load(*context.project, shown.constraintsPath);
  configuration_.Load(*context.project, shown.configurationPath);
}

void CLayoutToolField::Store(CProjectConfiguration& context) {
  // With no tool chosen, the project's tool is left as it was, but both file groups are still
  // stored.
  if (const Tool* tool = Chosen()) context.project->SetLayoutTool(tool->first);
  constraints_.Store(*context.project);
  configuration_.Store(*context.project);
}

// An id the constraints group claims is never offered to the configuration group.
bool CLayoutToolField::OnClicked(UINT id) { return constraints_.OnClicked(id) || configuration_.OnClicked(id); }

bool CLayoutToolField::OnSelectionChanged(UINT id) {
  if (static_cast<int>(id) != listId_) return false;
  const Tool* tool = Chosen();
  // A cleared selection shows a default entry's paths and still clears both switches.
  const LayoutToolEntry shown = tool ? tool->second : LayoutToolEntry();
  constraints_.ShowToolFile(shown.constraintsPath);
  configuration_.ShowToolFile(shown.configurationPath);
  return true;
}

}  // namespace kvsettings
