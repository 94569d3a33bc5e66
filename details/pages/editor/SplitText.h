#pragma once
// Splits a list text such as WDIR ("dir1;dir2") into its pieces.
#include <mfc/afxstring.h>

#include <vector>

namespace kvsettings {

// Appends each piece between separators, then the rest after the last one:
// even an empty text gives one, empty, piece.
void SplitText(const CString& text, char separator, std::vector<CString>& pieces);

}  // namespace kvsettings
