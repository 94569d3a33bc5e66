#pragma once
// The project's central library: refused, on Apply and on leaving, while an
// existing library has not been updated to the current release. Stored, it
// also becomes the project's central library path.
#include "pages/base/ProjectFileField.h"

namespace kvsettings {

class CCentralLibraryField : public CProjectFileField {
 public:
  CCentralLibraryField(int editId, int browseId);

  bool Check(CProjectConfiguration& context, Occasion occasion) override;

 protected:
  void Stored(CProjectConfiguration& context) override;
};

}  // namespace kvsettings
