#pragma once
// What an updater may ask, during its update only: did the page of that name
// change? Page names are compared without regard to letter case.
#include <kvsettings/Export.h>

namespace kvsettings {

class KVSETTINGS_API IUpdateHost {
 public:
  virtual bool isChanged(const char* pageName) = 0;

 protected:
  ~IUpdateHost() = default;
};

}  // namespace kvsettings
