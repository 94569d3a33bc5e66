/*
 * Builds the pages' grid style, asking the system for the window colour on each call.
 */
#include "pages/editor/PageGridStyle.h"

#include <win32/sysmetrics.h>

namespace kvsettings {

CGXStyle PageGridStyle() {
  CGXStyle style;
  style.SetInterior(GetSysColor(COLOR_WINDOW))
      .SetHorizontalAlignment(DT_LEFT)
      .SetVerticalAlignment(DT_VCENTER)
      .SetTextColor(RGB(0, 0, 0));
  return style;
}

}  // namespace kvsettings
