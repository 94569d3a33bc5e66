#pragma once
// The fills and frames a colour box drew in its last paint or draw.
#include <win32/gdi.h>

#include <string>
#include <vector>

namespace colour_test {

struct Drawn {
  std::string op;
  std::vector<long> rect;
  COLORREF color;
  bool operator==(const Drawn&) const = default;
};

inline std::vector<Drawn> DrawnBy(HWND control) {
  std::vector<Drawn> drawn;
  for (const win32::GdiCall& call : win32::LastPaintOf(control).calls)
    if (call.op == "FillRect" || call.op == "FrameRect") drawn.push_back({call.op, call.args, call.objectInfo.color});
  return drawn;
}

}  // namespace colour_test
