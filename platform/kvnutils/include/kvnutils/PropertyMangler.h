#pragma once
// The host's property-name mangler: the name under which a database object
// keeps a property of one data-model type, so that properties of different
// types never share an attribute.
#include <string>

namespace Kvn::Utils {

class CPropertyMangler {
 public:
  // "<name>#<type>".
  static std::string Mangle(const std::string& name, int type);
};

}  // namespace Kvn::Utils
