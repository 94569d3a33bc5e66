#pragma once
// One list's part of the scripts file: the keys "<prefix>#0", "<prefix>#1",
// ... of its section, the prefix being a string resource in the language the
// library's resources load in (a list kept under one language is not seen
// under the other).
#include <mfc/afxstring.h>

#include <vector>

namespace kvsettings {

class ScriptsIni {
 public:
  virtual ~ScriptsIni() = default;

  void Setup(const CString& path, UINT prefixId);
  // The values up to the first missing or empty key.
  void Load(std::vector<CString>& list);
  // Writes the non-empty lines as keys without gaps and deletes the keys
  // after them that an earlier Load or Store covered. False, after telling
  // the user once, when a write failed.
  bool Store(const std::vector<CString>& list);

 private:
  CString Key(int n) const;

  CString path_;
  CString prefix_;
  int keyCount_ = 0;
};

}  // namespace kvsettings
