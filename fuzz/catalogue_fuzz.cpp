// Message catalogues: the input as a compiled catalogue found through the
// working-directory list, opened and read text by text.
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "zllib/zlmsg.h"

namespace {

// Carries the opened catalogue from open to readTexts and closeFully, since protect passes its
// callback only one pointer.
struct Job {
  zlMsgFile* catalogue = nullptr;
};

void open(void* arg) {
  static_cast<Job*>(arg)->catalogue = zlMsgFileOpen("fuzzcat", nullptr, nullptr, nullptr, nullptr);
}

int ignore(void*, const char*) {
  return 1;
}

void readTexts(void* arg) {
  zlMsgFile* catalogue = static_cast<Job*>(arg)->catalogue;
  // Numbers from -1 to 39, and 1 << 30 below, probe below, inside and far above the numbers a
  // catalogue may hold.
  for (int number = -1; number < 40; ++number)
    zlMsgText(catalogue, number, ignore, nullptr);
  zlMsgText(catalogue, 1 << 30, ignore, nullptr);
}

void closeFully(zlMsgFile* catalogue) {
  while (catalogue->refs > 1)
    zlMsgFileClose(catalogue);
  zlMsgFileClose(catalogue);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Static, so WDIR is pointed at the scratch folder once per process, before the first open looks
  // up "fuzzcat".
  static const bool found = setenv("WDIR", fuzz::scratch().c_str(), 1) == 0;
  (void)found;
  fuzz::writeFile("fuzzcat.zmb", data, size);
  Job job;
  // A raise or a null catalogue leaves nothing open, so closing is skipped.
  if (!fuzz::protect(open, &job) || job.catalogue == nullptr)
    return 0;
  fuzz::protect(readTexts, &job);
  closeFully(job.catalogue);
  return 0;
}
