#pragma once
// The open project's bus contents; pages only make it reload its file.
#include <kvsettings/Export.h>

#include <string>

class KVSETTINGS_API IBusContentsStore {
 public:
  virtual bool Load(const std::string& path) = 0;

 protected:
  ~IBusContentsStore() = default;
};
