#pragma once
// Makes the settings page of one top level of the project. The host may
// bring its own provider; otherwise the library's is used.
#include <kvsettings/Export.h>

class CWnd;

namespace kvsettings {

class CPropDialogTemplateEx;

class KVSETTINGS_API ITopLevelDialogProvider {
 public:
  // A new page whose window is not yet created, or null. The provider keeps
  // no reference to it.
  virtual CPropDialogTemplateEx* createTopLevelPage(CWnd* parent, const char* topLevelName) = 0;

 protected:
  ~ITopLevelDialogProvider() = default;
};

}  // namespace kvsettings
