/*
 * Joins name and type with "#": "Width" and 2 give "Width#2".
 */
#include <kvnutils/PropertyMangler.h>

namespace Kvn::Utils {

std::string CPropertyMangler::Mangle(const std::string& name, int type) { return name + "#" + std::to_string(type); }

}  // namespace Kvn::Utils
