/*
 * Sizes the vector from the box's count, then fills each slot with the text at that index.
 */
#include "pages/editor/ListBoxLines.h"

#include <cstddef>

namespace kvsettings {

std::vector<CString> ListBoxLines(const CListBox& listBox) {
  std::vector<CString> lines(static_cast<std::size_t>(listBox.GetCount()));
  for (std::size_t i = 0; i < lines.size(); ++i) listBox.GetText(static_cast<int>(i), lines[i]);
  return lines;
}

}  // namespace kvsettings
