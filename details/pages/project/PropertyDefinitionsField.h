#pragma once
// The project's property definitions file. A project naming none shows the
// installation's standard file. On Apply a text other than the one loaded
// must name a readable file; leaving the page does not test it.
#include <string>

#include "pages/base/ProjectFileField.h"

namespace kvsettings {

class CPropertyDefinitionsField : public CProjectFileField {
 public:
  CPropertyDefinitionsField(int editId, int browseId);

  void Load(CProjectConfiguration& context) override;
  bool Check(CProjectConfiguration& context, Occasion occasion) override;

 private:
  std::string loaded_;
};

}  // namespace kvsettings
