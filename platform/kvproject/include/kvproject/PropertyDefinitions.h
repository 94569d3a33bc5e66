#pragma once
// The project's property definitions kept in memory: the defined names.
#include <kvsettings/PropertyDefinitions.h>

#include <set>
#include <string>

namespace kvproject {

class PropertyDefinitions : public IPropertyDefinitions {
 public:
  bool IsDefined(const std::string& name) override { return names.count(name) != 0; }

  std::set<std::string> names;
};

}  // namespace kvproject
