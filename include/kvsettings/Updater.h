#pragma once
// A listener told after OK, Apply or a page's immediate write which pages
// changed: the host's, and any a plug-in factory adds. The library never
// deletes one.
#include <kvsettings/Export.h>

namespace kvsettings {

class IUpdateHost;

class KVSETTINGS_API IUpdater {
 public:
  virtual void update(IUpdateHost* host) = 0;

 protected:
  ~IUpdater() = default;
};

}  // namespace kvsettings
