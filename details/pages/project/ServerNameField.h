#pragma once
// The remote server configuration manager: a switch and the server's name,
// editable only while the switch is set. A set switch needs a name; a
// cleared one stores no server.
#include <string>

#include "pages/base/ProjectField.h"

namespace kvsettings {

class CServerNameField : public CProjectField {
 public:
  CServerNameField(int switchId, int nameId);

  void Bind(CDataExchange* dx) override;
  void Load(CProjectConfiguration& context) override;
  bool Check(CProjectConfiguration& context, Occasion occasion) override;
  void Store(CProjectConfiguration& context) override;
  bool OnClicked(UINT id) override;

 private:
  bool UsesServer() const { return switch_.GetCheck() == BST_CHECKED; }
  std::string Name() const;

  int switchId_;
  int nameId_;
  CButton switch_;
  CEdit name_;
};

}  // namespace kvsettings
