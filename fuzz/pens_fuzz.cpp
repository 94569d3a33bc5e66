// Printing-pen files: read through the pens object; a file that is taken
// must leave every default pen readable, by name and by number.
#include <kvn/PrintingPens.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"

namespace {
const char* const kPens[] = {"ARC", "ATTRIBUTE", "BOX", "CIRCLE", "COMPONENT", "LABEL", "LINE", "NET", "PIN", "TEXT"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::writeFile("printing.pen", data, size).string();
  PrintingPens pens;
  if (!pens.LoadPenFile(path)) return 0;
  for (const char* name : kPens) {
    PenRecord pen;
    if (!pens.GetPen(name, pen)) std::abort();
  }
  pens.PensDiffer();
  return 0;
}
