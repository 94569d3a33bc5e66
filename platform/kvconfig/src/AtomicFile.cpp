#include "AtomicFile.h"

#include <win32/filerewrite.h>

namespace kvconfig {

bool WriteXmlAtomically(xmlDoc* doc, const std::string& systemPath) {
  return win32::RewriteFile(systemPath, [doc](std::FILE* out) { return xmlDocFormatDump(out, doc, 1) >= 0; });
}

}  // namespace kvconfig
