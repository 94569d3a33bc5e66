// Printf formats: the format parser on any text, and the engine on every
// format whose conversions the fixed arguments below can serve.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "FuzzInput.h"
#include "zllib/zlfmt.h"
#include "zllib/zlsprintf.h"

namespace {

// Long enough, and zero-padded, for any text conversion (wide ones too).
const char kText[32] = "fuzz";
constexpr int kLargestField = 100000;

struct Survey {
  int arguments = 0;
  bool servable = true;
};

// Eight texts (which serve integer conversions too) and eight doubles
// reach every argument of a format that takes at most eight and writes no
// count.
int survey(const zlFmtPiece* piece, void* arg) {
  auto* seen = static_cast<Survey*>(arg);
  if (zlFmtKind(piece) != ZL_FMT_CONVERSION)
    return 1;
  int kind = zlFmtClass(piece);
  int argumentClass = kind & ZL_FMT_CLASS_MASK;
  bool widthArg = (kind & ZL_FMT_WIDTH_ARG) != 0;
  bool precisionArg = (kind & ZL_FMT_PRECISION_ARG) != 0;
  // A width or precision from an argument would take a text's address as
  // its number.
  if (argumentClass >= ZL_FMT_COUNT || zlFmtArgPos(piece) > 8 || widthArg || precisionArg)
    seen->servable = false;
  // The engine renders a whole field before cutting it to the buffer, so
  // huge fields only cost time.
  if (zlFmtWidth(piece) > kLargestField || zlFmtPrecision(piece) > kLargestField)
    seen->servable = false;
  seen->arguments += argumentClass != ZL_FMT_NONE;
  return 1;
}

struct Job {
  const char* format;
  Survey seen;
};

void parse(void* arg) {
  auto* job = static_cast<Job*>(arg);
  zlFmtParse(job->format, survey, &job->seen);
}

void render(void* arg) {
  const char* format = static_cast<Job*>(arg)->format;
  char small[16];
  char large[512];
  for (auto [buffer, size] : {std::pair<char*, int>{small, sizeof small}, {large, sizeof large}})
    zlSnprintf(buffer, size, format, kText, kText, kText, kText, kText, kText, kText, kText, 1.5, -2.0, 3e300,
               0.0, 1e-300, 7.0, 8.0, 9.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string format = fuzz::text(data, size);
  Job job{format.c_str(), {}};
  if (fuzz::protect(parse, &job) && job.seen.servable && job.seen.arguments <= 8)
    fuzz::protect(render, &job);
  return 0;
}
