/*
 * Ties a check box to a server-name edit. Load copies the project's server into both controls, and
 * clicking the box enables or disables the edit. Check on Apply rejects a set box with an empty
 * name, and Store writes the name only while the box is set. Bind must run first, since every
 * other member works through the two bound controls.
 */
#include "pages/project/ServerNameField.h"

#include "pages/project/ProjectError.h"

namespace kvsettings {

CServerNameField::CServerNameField(int switchId, int nameId) : switchId_(switchId), nameId_(nameId) {}

void CServerNameField::Bind(CDataExchange* dx) {
  DDX_Control(dx, switchId_, switch_);
  DDX_Control(dx, nameId_, name_);
}

std::string CServerNameField::Name() const {
  CString text;
  name_.GetWindowText(text);
  return text.GetString();
}

void CServerNameField::Load(CProjectConfiguration& context) {
  std::string server = context.project->GetServerName();
  // An empty stored server means none, so the box is cleared and the edit disabled.
  switch_.SetCheck(server.empty() ? BST_UNCHECKED : BST_CHECKED);
  name_.EnableWindow(!server.empty());
  // Without a server the edit keeps its own text.
  if (!server.empty()) name_.SetWindowText(server.c_str());
}

bool CServerNameField::Check(CProjectConfiguration&, Occasion occasion) {
  if (occasion != Occasion::Apply || !UsesServer() || !Name().empty()) return true;
  ShowProjectError(*name_.GetParent(), "Server name is empty.");
  return false;
}

void CServerNameField::Store(CProjectConfiguration& context) {
  // A cleared box stores the empty name, which Load reads back as no server.
  context.project->SetServerName(UsesServer() ? Name() : std::string());
}

bool CServerNameField::OnClicked(UINT id) {
  // Returning false leaves clicks on other controls to other fields.
  if (static_cast<int>(id) != switchId_) return false;
  name_.EnableWindow(UsesServer());
  return true;
}

}  // namespace kvsettings
