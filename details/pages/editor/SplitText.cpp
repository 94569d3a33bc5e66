/*
 * Splits a text by cutting each piece before the first separator off a working copy.
 */
#include "pages/editor/SplitText.h"

#include <cstddef>
#include <string>

namespace kvsettings {

void SplitText(const CString& text, char separator, std::vector<CString>& pieces) {
  std::string rest(static_cast<const char*>(text));
  for (std::size_t at = rest.find(separator); at != std::string::npos; at = rest.find(separator)) {
    pieces.emplace_back(rest.substr(0, at).c_str());
    rest.erase(0, at + 1);
  }
  // For "a;;b" the pieces are "a", "", and "b". A trailing separator leaves an empty last piece.
  pieces.emplace_back(rest.c_str());
}

}  // namespace kvsettings
