// Regular expressions: the first line is the pattern, the rest the subject
// it is matched against; then a replacement template is applied.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "zllib/zlmem.h"
#include "zllib/zlregexp.h"

namespace {

constexpr size_t kLongestPattern = 48;
constexpr size_t kLongestSubject = 20;

struct Job {
  const char* pattern;
  const char* subject;
  zlRegexpT* program = nullptr;
};

void compile(void* arg) {
  auto* job = static_cast<Job*>(arg);
  job->program = zlRegexpCompile(job->pattern);
}

void match(void* arg) {
  auto* job = static_cast<Job*>(arg);
  zlRegexpMatch record;
  if (zlRegexpExec(job->program, &record, job->subject) > 0) {
    char replaced[64];
    zlRegexpReplace(job->program, &record, "<&\\1\\9>", replaced, sizeof replaced);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input = fuzz::text(data, size);
  size_t newline = input.find('\n');
  // Matching backtracks and may take exponential time on its own: short
  // texts keep each run quick without hiding a crash.
  std::string pattern = input.substr(0, std::min(newline, kLongestPattern));
  std::string subject = newline == std::string::npos ? "" : input.substr(newline + 1, kLongestSubject);
  Job job{pattern.c_str(), subject.c_str()};
  if (fuzz::protect(compile, &job) && job.program != nullptr) {
    fuzz::protect(match, &job);
    zlMemFree(job.program);
  }
  return 0;
}
