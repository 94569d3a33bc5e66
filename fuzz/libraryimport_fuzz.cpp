// Library import from project and ini files: the input's first byte picks
// the kind, the rest is the file. Every library taken has a name that is a
// whole C string, since the page shows and stores it as one.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzInput.h"
#include "pages/project/LibraryImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* name = data[0] & 1 ? "libraries.ini" : "project.prj";
  const std::string path = fuzz::writeFile(name, data + 1, size - 1).string();
  const auto libraries = kvsettings::ReadImportedLibraries(path);
  if (!libraries) std::abort();  // a file of either kind that exists always reads
  for (const kvsettings::LibraryEntry& library : *libraries) {
    const CString& text = library.name;
    if (text.IsEmpty() || std::strlen(text.GetString()) != static_cast<size_t>(text.GetLength())) std::abort();
  }
  return 0;
}
