/*
 * Dumps the document through the platform's rewrite helper. A failed dump or flush returns false
 * from the callback. The identity is taken after the flush, so it reflects the size of the written
 * content.
 */
#include "AtomicFile.h"

#include <win32/filerewrite.h>

#include <cstdio>

namespace kvconfig {

bool WriteXmlAtomically(xmlDoc* doc, const std::string& systemPath, FileIdentity& written) {
  return win32::RewriteFile(systemPath, [&](std::FILE* out) {
    if (xmlDocFormatDump(out, doc, 1) < 0 || std::fflush(out) != 0) return false;
    written = FileIdentity::Of(out);
    return true;
  });
}

}  // namespace kvconfig
