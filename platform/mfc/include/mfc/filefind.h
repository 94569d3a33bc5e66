#pragma once
// A search for the files that match a pattern: a folder (either separator)
// and a last component with "*" and "?" matched ignoring case, "*.*"
// matching every name. Entries come in name order, without "." and "..".
#include <mfc/afxstring.h>

#include <cstddef>
#include <string>
#include <vector>

class CFileFind {
 public:
  CFileFind() = default;
  virtual ~CFileFind() = default;
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  // True when something matches; FindNextFile then steps to each match.
  BOOL FindFile(LPCSTR pattern = nullptr, DWORD flags = 0);
  // Steps to the next match; false when this one is the last.
  BOOL FindNextFile();
  void Close();

  // The folder of the pattern as written, then the entry's name.
  CString GetFilePath() const;
  CString GetFileName() const;
  BOOL IsDirectory() const;
  BOOL IsDots() const { return FALSE; }

 private:
  struct Entry {
    std::string name;
    bool directory = false;
  };
  std::string root_;
  std::vector<Entry> entries_;
  std::size_t next_ = 0;  // entries_[next_ - 1] is the current one
};
