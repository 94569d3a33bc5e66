#pragma once
// What a list box shows, for pages that keep its lines elsewhere.
#include <mfc/afxwin.h>

#include <vector>

namespace kvsettings {

// Every line of the list box, top to bottom.
std::vector<CString> ListBoxLines(const CListBox& listBox);

}  // namespace kvsettings
