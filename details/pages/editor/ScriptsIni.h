#pragma once
// One list's part of the scripts file: the keys "<prefix>#0", "<prefix>#1",
// ... of its section, the prefix being a string resource in the language the
// library's resources load in (a list kept under one language is not seen
// under the other).
#include <mfc/afxstring.h>

#include <string>
#include <utility>
#include <vector>

namespace kvsettings {

class ScriptsIni {
 public:
  virtual ~ScriptsIni() = default;

  void Setup(const CString& path, UINT prefixId);
  // The values up to the first missing or empty key, each whole, from one
  // read of the section.
  void Load(std::vector<CString>& list);

  // A list with the lines to store in it: every line of the list box.
  using Update = std::pair<ScriptsIni*, std::vector<CString>>;
  // Writes the lists whose non-empty lines differ from those last loaded or
  // stored, all in one rewrite of their section (the lists share one file):
  // each as keys without gaps, the keys after them that an earlier Load or
  // Store covered deleted. A list the user left alone is not written, so an
  // entry keeps whatever the file holds. False, after telling the user once
  // for each list it carried, when the write failed.
  static bool Store(const std::vector<Update>& updates);

 private:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  CString Key(int n) const;
  static std::vector<CString> NonEmpty(const std::vector<CString>& list);
  static Entries ReadSection(const CString& path);
  // The section's entries with this list's keys changed as Store describes.
  void Apply(const std::vector<CString>& list, Entries& entries) const;
  int CoveredKeys(const std::vector<CString>& list) const;

  CString path_;
  CString prefix_;
  int keyCount_ = 0;
  std::vector<CString> held_;  // the non-empty lines the file holds for the list
};

}  // namespace kvsettings
