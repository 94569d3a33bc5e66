#pragma once
// Checks a file name typed or chosen for a project page's file field.
#include <string>

class CFileNameValidator {
 public:
  // 0: a plain name of a readable file (looked up in the current directory);
  // 1: any plain name. Any other mode rejects every name.
  explicit CFileNameValidator(int mode);

  bool isValid(const std::string& name) const;
  // A full path chosen in the file dialog: its directory part is the
  // dialog's own, so only the file itself is checked (readable in mode 0).
  bool isValidChosen(const std::string& path) const;
  // A name without a directory part.
  static bool isPlainName(const std::string& name);
  // The file opens for reading; a relative name counts from the current directory.
  static bool isReadable(const std::string& name);

 private:
  int mode_;
};
