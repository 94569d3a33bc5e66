#pragma once
// An edit showing one value of the project file (section and key), stored
// back exactly as typed; an empty edit stores "".
#include <string>

#include "pages/base/ProjectField.h"

namespace kvsettings {

class CProjectValueEdit : public CProjectField {
 public:
  CProjectValueEdit(int id, std::string section, std::string key);

  void Bind(CDataExchange* dx) override;
  void Load(CProjectConfiguration& context) override;
  void Store(CProjectConfiguration& context) override;
  CEdit& Edit() { return edit_; }

 private:
  int id_;
  std::string section_;
  std::string key_;
  CEdit edit_;
};

}  // namespace kvsettings
