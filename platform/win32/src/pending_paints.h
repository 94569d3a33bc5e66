#pragma once
// Private: the windows that need painting, so that a paint pass visits only
// those, not every window. A window that needs painting is filed with its
// thread's pending paints; a pass that finds it hidden parks it on the
// window that hides it (itself or the nearest hidden window it sits in),
// and showing that window files it again. Every function takes the system
// mutex itself.
#include "window_table.h"

namespace win32 {

// Marks the window as needing a paint and files it.
void MarkNeedsPaint(WindowRecord& record);
// The window has just been shown: the windows parked on it are filed again.
void RefileParkedPaints(WindowRecord& shown);
// The window is being destroyed: it is taken out of where it is filed.
void ForgetPendingPaint(WindowRecord& record);

}  // namespace win32
