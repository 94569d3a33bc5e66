#pragma once
// The project's central library: refused, on Apply and on leaving, while an
// existing library has not been updated to the current release. Stored, it
// first becomes the project's central library path, then its value.
#include <string>

#include "pages/base/ProjectFileField.h"

namespace kvsettings {

class CCentralLibraryField : public CProjectFileField {
 public:
  CCentralLibraryField(int editId, int browseId);

  bool Check(CProjectConfiguration& context, Occasion occasion) override;

 protected:
  void StoreValue(CProjectConfiguration& context, const std::string& text) override;
};

}  // namespace kvsettings
