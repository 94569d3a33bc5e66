#include "pages/editor/ScriptsIni.h"

#include <mfc/afxwin.h>
#include <win32/profile.h>

#include <algorithm>

namespace kvsettings {

namespace {
constexpr const char* kSection = "Velloc";
constexpr DWORD kValueSize = 1024;
}  // namespace

void ScriptsIni::Setup(const CString& path, UINT prefixId) {
  path_ = path;
  prefix_.LoadString(prefixId);
}

CString ScriptsIni::Key(int n) const {
  CString key;
  key.Format("%s#%d", static_cast<const char*>(prefix_), n);
  return key;
}

void ScriptsIni::Load(std::vector<CString>& list) {
  list.clear();
  int n = 0;
  for (bool read = true; read; ++n) {
    char value[kValueSize];
    GetPrivateProfileStringA(kSection, Key(n), "", value, kValueSize, path_);
    read = value[0] != '\0';
    if (read) list.emplace_back(value);
  }
  keyCount_ = n;
}

bool ScriptsIni::Store(const std::vector<CString>& list) {
  // An empty line would end the list for the next Load and hide the lines
  // after it, so the keys number only the non-empty lines.
  std::vector<CString> names;
  for (const CString& line : list) {
    if (!line.IsEmpty()) names.push_back(line);
  }
  keyCount_ = std::max(keyCount_, static_cast<int>(list.size()));
  bool written = true;
  for (int n = 0; n < keyCount_; ++n) {
    const char* value = static_cast<std::size_t>(n) < names.size() ? static_cast<const char*>(names[n]) : nullptr;
    written = WritePrivateProfileStringA(kSection, Key(n), value, path_) && written;
  }
  if (!written) {
    CString message;
    message.Format("Writing %s failed", static_cast<const char*>(path_));
    AfxMessageBox(message, MB_OK);
  }
  return written;
}

}  // namespace kvsettings
