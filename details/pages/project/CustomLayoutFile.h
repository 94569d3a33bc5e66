#pragma once
// A file of the layout tool the project may replace with its own: a switch,
// and an edit with a browse button that are meant for the custom file. With
// the switch cleared the edit shows the tool's own file, and storing drops
// the project's custom file.
#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>
#include <mfc/afxwin.h>

#include <string>

namespace kvsettings {

struct CustomLayoutFileIds {
  int switchId;
  int editId;
  int browseId;
};

struct CustomLayoutFileKind {
  const char* key;  // the custom file's value under "DesignInfo"
  void (IProjectData::*drop)(const std::string&);
  // The file dialog of the browse button.
  const char* defaultExtension;
  const char* filter;
  const char* title;
};

class CCustomLayoutFile {
 public:
  CCustomLayoutFile(const CustomLayoutFileIds& ids, const CustomLayoutFileKind& kind);

  void Bind(CDataExchange* dx);
  // The project's custom file, or else the tool's own.
  void Load(IProjectData& project, const std::string& toolFile);
  void Store(IProjectData& project);
  // Another tool chosen: its own file, with the switch cleared.
  void ShowToolFile(const std::string& toolFile);
  bool OnClicked(UINT id);

 private:
  bool Custom() const { return switch_.GetCheck() == BST_CHECKED; }
  void Browse();

  CustomLayoutFileIds ids_;
  CustomLayoutFileKind kind_;
  CButton switch_;
  CEdit edit_;
  CButton browse_;
};

}  // namespace kvsettings
