#pragma once
// The profile (ini) file functions on real files, with the Win32 results:
// sections and keys compare without regard to ASCII case, values are trimmed
// and lose one pair of surrounding quotes, ";" starts a comment line. A
// missing file reads as an empty one. A write changes only its own lines and
// goes through kvRewriteFile under the file's lock (kvUpdateFileLocked), so
// writers in other processes never undo each other's changes; a write that
// would change nothing writes nothing. File names are system path texts.
#include <win32/types.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Section names (app null) or the section's key names (key null) as a list
// of NUL-ended texts closed by one more NUL; otherwise the key's value, or
// the default (null: "", trailing blanks dropped). The result is the length
// copied without the final NUL; a list cut short returns size - 2, a cut
// value size - 1.
DWORD GetPrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName);
DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName);
// The value's leading decimal number (a non-number reads as 0), or the
// default when the key is missing.
UINT GetPrivateProfileIntA(LPCSTR app, LPCSTR key, INT defaultValue, LPCSTR fileName);
// A null text removes the key, a null key the whole section. False when the
// file cannot be read or written, or when a name or text cannot be held by
// the file (a line break, a key with "=", a section with "]").
BOOL WritePrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR text, LPCSTR fileName);
// The section's key lines as a list of "key=value" texts (the value as
// GetPrivateProfileStringA reads it from that line), in file order, closed
// by one more NUL; cut short as GetPrivateProfileStringA cuts a list.
DWORD GetPrivateProfileSectionA(LPCSTR app, LPSTR buffer, DWORD size, LPCSTR fileName);
// Replaces the section's key lines, in one rewrite, by the list of
// "key=value" texts (as GetPrivateProfileSectionA gives them), written where
// the first key line was; comment and blank lines stay, and a missing
// section is added at the end. False, with nothing written, for a text
// without "=" or with a key or value the file cannot hold.
BOOL WritePrivateProfileSectionA(LPCSTR app, LPCSTR entries, LPCSTR fileName);

namespace win32 {

class IniText;

// A profile file read once, for a reader that looks up many keys: each
// answer is the one the profile functions gave when the file was read,
// found without reading the file again or walking its lines.
class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(const std::string& fileName);
  ~ProfileSnapshot();
  ProfileSnapshot(const ProfileSnapshot&) = delete;
  ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;

  // False when the file exists but could not be read; it then reads as an
  // empty one, as it does through the profile functions.
  bool WasRead() const { return read_; }
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(const std::string& section) const;
  // The whole value, or nothing when the key is missing.
  std::optional<std::string> Value(const std::string& section, const std::string& key) const;
  // Every key line of the section with its own value, in file order.
  std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;

 private:
  std::unique_ptr<IniText> text_;
  bool read_ = false;
};

}  // namespace win32
