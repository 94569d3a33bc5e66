/*
 * Lists the directory entries matching a wildcard pattern: FindFile reads the whole folder once
 * and keeps the matching names, sorted, each with a directory flag, and FindNextFile steps a
 * cursor through them. The cursor starts before the first entry, so FindNextFile must be called
 * before the getters return anything.
 */
#include <mfc/filefind.h>
#include <win32/paths.h>

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

BOOL CFileFind::FindFile(LPCSTR pattern, DWORD) {
  Close();
  std::string text = pattern ? pattern : "*.*";
  std::size_t split = text.find_last_of("\\/");
  root_ = split == std::string::npos ? std::string() : text.substr(0, split + 1);
  std::string name = split == std::string::npos ? text : text.substr(split + 1);
  // "*.*" becomes "*" so that names without a dot still match under fnmatch.
  if (name == "*.*") name = "*";
  std::error_code error;
  fs::directory_iterator folder(win32::MapPath(root_.empty() ? "." : root_), error);
  for (; !error && folder != fs::directory_iterator(); folder.increment(error)) {
    std::string entry = folder->path().filename().string();
    // FNM_CASEFOLD ignores case, so "*.TXT" also finds "a.txt".
    if (fnmatch(name.c_str(), entry.c_str(), FNM_CASEFOLD) == 0) {
      entries_.push_back({entry, folder->is_directory(error)});
    }
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries_.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (next_ < entries_.size()) ++next_;
  return next_ < entries_.size() ? TRUE : FALSE;
}

void CFileFind::Close() {
  root_.clear();
  entries_.clear();
  next_ = 0;
}

CString CFileFind::GetFilePath() const { return next_ ? CString((root_ + entries_[next_ - 1].name).c_str()) : CString(); }
CString CFileFind::GetFileName() const { return next_ ? CString(entries_[next_ - 1].name.c_str()) : CString(); }
BOOL CFileFind::IsDirectory() const { return next_ && entries_[next_ - 1].directory ? TRUE : FALSE; }
