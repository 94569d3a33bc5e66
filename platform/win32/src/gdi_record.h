#pragma once
// Private: lets other parts of the stand-in (image lists) record a drawing
// call on a device context, with the context's state at that moment.
#include <win32/gdi.h>

namespace win32 {
bool RecordDrawing(HDC dc, GdiCall call);
}  // namespace win32
