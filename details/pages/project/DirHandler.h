#pragma once
// Makes a directory the process's current one and, when it ends, makes the
// directory current again that was current before its first change.
#include <mfc/afxstring.h>

namespace kvsettings {

class CDirHandler {
 public:
  explicit CDirHandler(const char* directory = nullptr);
  virtual ~CDirHandler();
  CDirHandler(const CDirHandler&) = delete;
  CDirHandler& operator=(const CDirHandler&) = delete;

  // A text that names no directory counts by its drive and directory parts,
  // as a file path. Nothing for null.
  void ChangeDirectory(const char* directory);

 private:
  CString remembered_;
};

}  // namespace kvsettings
