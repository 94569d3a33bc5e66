#pragma once
// The host's environment and path library. A library folder holds its
// symbols in a "sym" folder, or in a megafile "sym.lib" (schematics alike in
// "sch" and "sch.lib"). The library promises no thread safety: callers keep
// their calls from overlapping (tests can see whether they did).
#include <string>
#include <utility>

class PIMString {
 public:
  PIMString() = default;
  PIMString(const char* text) : text_(text ? text : "") {}  // NOLINT: a text converts as in the host
  PIMString(std::string text) : text_(std::move(text)) {}   // NOLINT

  const char* c_str() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
  bool IsEmpty() const { return text_.empty(); }

  // Replaces each "%NAME%" by the variable's value; an unknown variable stays
  // as written. `flags` is kept for the host's callers (0: plain expansion).
  PIMString& ConvertEnvironmentVariables(int flags);

 private:
  std::string text_;
};

// Drops one trailing "\" or "/" (not the only character).
void PIMRemoveLastSlash(PIMString& path);
// The separator the path uses: "/" for a URL or a path with "/" and no "\".
char PIMGetSlash(const char* path);
// Drops the automounter's "/tmp_mnt" prefix, in place.
void PIMPathRemoveTmpMnt(char* path);
// Non-zero when the folder holds a symbol megafile ("sym.lib").
int PIMCheckMegafile(const char* path);
// Non-zero when the folder lies on a read-only file system.
int PIMIsReadOnlyFileSystem(const char* path);
// Mode 1: the folder exists and holds symbols ("sym" or "sym.lib"); mode 0:
// it holds a "sym" folder beside its megafile. Other modes: 0.
int PIMIsValidLibrary(const char* path, int mode);
// The alias the host knows for the library folder, "" for none.
PIMString PIMFindAlias(const char* path);
// Non-zero for a letter followed by letters, digits and underscores.
int PIMIsValidAlias(const char* alias);
// Creates the folder and its missing parents; non-zero on success.
int PIMMakePath(const char* path);

namespace pimlib {
// The host's alias table, for tests and the sample host.
void SetAlias(const std::string& path, const std::string& alias);
// Folders the host treats as lying on a read-only file system.
void SetReadOnlyFileSystem(const std::string& path);
void Reset();
// How many calls began while another call was still inside the library.
int OverlappingCalls();
}  // namespace pimlib
