// Portable binary files: the header, then values of every element type in
// turn until the file runs out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "zllib/zldufsb.h"

namespace {

struct Job {
  std::string path;
  zlDufsB* handle = nullptr;
};

void open(void* arg) {
  auto* job = static_cast<Job*>(arg);
  job->handle = zlDufsBFopen(job->path.c_str(), "r");
}

void readAll(void* arg) {
  zlDufsB* handle = static_cast<Job*>(arg)->handle;
  // Large enough for any element: a counted string reads into 256 bytes.
  alignas(8) unsigned char buffer[4 * 256];
  for (int round = 0; round < 64; ++round) {
    int type = round % (ZL_DUFSB_STRING + 1);
    if (zlDufsBRead(handle, buffer, type == ZL_DUFSB_STRING ? 1 : 3, type, round % 2) == 0)
      return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Job job{fuzz::writeFile("input.bin", data, size).string()};
  if (!fuzz::protect(open, &job) || job.handle == nullptr)
    return 0;
  fuzz::protect(readAll, &job);
  zlDufsBFclose(job.handle);
  return 0;
}
