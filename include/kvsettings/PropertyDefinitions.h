#pragma once
// The properties the open project defines.
#include <kvsettings/Export.h>

#include <string>

class KVSETTINGS_API IPropertyDefinitions {
 public:
  virtual bool IsDefined(const std::string& name) = 0;

 protected:
  ~IPropertyDefinitions() = default;
};
