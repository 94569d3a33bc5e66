#include "AtomicFile.h"

#include <win32/paths.h>

#include <cstdio>
#include <unistd.h>

namespace kvconfig {

bool WriteXmlAtomically(xmlDoc* doc, const std::string& systemPath) {
  const std::string target = win32::MapPath(systemPath);
  const std::string temporary = target + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = xmlDocFormatDump(file, doc, 1) >= 0 && std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
  written = std::fclose(file) == 0 && written;
  written = written && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!written) std::remove(temporary.c_str());
  return written;
}

}  // namespace kvconfig
