/*
 * Implements the host's path and library checks over the local file system. Each PIM* function
 * first opens a win32::OverlapProbe::Call on the shared probe, so calls that overlap are counted.
 * Path texts are mapped with win32::MapPath, and a URL (any text holding "://") is treated as
 * having no local folder. The alias and read-only tables live in one function-local HostTables,
 * keyed through Key; pimlib::Reset empties them together with the probe.
 */
#include <pimlib/PimLib.h>
#include <win32/environment.h>
#include <win32/overlapprobe.h>
#include <win32/paths.h>

#include <sys/statvfs.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The one probe every PIM* function enters; OverlappingCalls reads its count and Reset clears it.
win32::OverlapProbe gProbe;

struct HostTables {
  std::map<std::string, std::string> aliases;
  std::set<std::string> readOnly;
};

// A function-local static, so the tables exist on first use whatever the order of static
// initialisation.
HostTables& Tables() {
  static HostTables tables;
  return tables;
}

// Paths compare without their trailing separator and with either separator.
std::string Key(std::string path) {
  // Example: "C:\lib\" becomes "C:/lib"; a lone "/" stays, since the loop keeps at least one
  // character.
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool IsUrl(const std::string& path) { return path.find("://") != std::string::npos; }

fs::path Local(const std::string& path) { return fs::path(win32::MapPath(path)); }

bool Exists(const std::string& folder, const char* name, bool directory) {
  // The error is swallowed: a missing path or a failing status reads as not found rather than
  // throwing, and the kind must match, so a folder named "sym.lib" is no megafile.
  std::error_code error;
  fs::file_status status = fs::status(Local(folder) / name, error);
  return directory ? fs::is_directory(status) : fs::is_regular_file(status);
}

}  // namespace

PIMString& PIMString::ConvertEnvironmentVariables(int) {
  // Two passes: with size 0 nothing is written and the answer is the needed length with its NUL;
  // the resize then drops that NUL, and an answer of 0 leaves the text empty.
  DWORD size = ExpandEnvironmentStringsA(text_.c_str(), nullptr, 0);
  std::string expanded(size, '\0');
  ExpandEnvironmentStringsA(text_.c_str(), expanded.data(), size);
  expanded.resize(size ? size - 1 : 0);
  text_ = expanded;
  return *this;
}

void PIMRemoveLastSlash(PIMString& path) {
  win32::OverlapProbe::Call call(gProbe);
  std::string text = path.str();
  // The size test keeps a lone "/" or "\" as it is.
  if (text.size() > 1 && (text.back() == '\\' || text.back() == '/')) text.pop_back();
  path = PIMString(text);
}

char PIMGetSlash(const char* path) {
  win32::OverlapProbe::Call call(gProbe);
  std::string text = path ? path : "";
  // Example: "a/b" gives '/', "a\b/c" gives '\' because it holds a backslash, and any URL gives
  // '/'.
  return IsUrl(text) || (text.find('/') != std::string::npos && text.find('\\') == std::string::npos) ? '/' : '\\';
}

void PIMPathRemoveTmpMnt(char* path) {
  win32::OverlapProbe::Call call(gProbe);
  static const char kPrefix[] = "/tmp_mnt";
  std::size_t length = sizeof kPrefix - 1;
  // The prefix must be followed by a separator, so "/tmp_mntx/a" stays; memmove copies the rest
  // with its NUL over the overlap, turning "/tmp_mnt/home/a" into "/home/a".
  if (path && std::strncmp(path, kPrefix, length) == 0 && (path[length] == '/' || path[length] == '\\')) {
    std::memmove(path, path + length, std::strlen(path + length) + 1);
  }
}

int PIMCheckMegafile(const char* path) {
  win32::OverlapProbe::Call call(gProbe);
  return path && !IsUrl(path) && Exists(path, "sym.lib", false) ? 1 : 0;
}

int PIMIsReadOnlyFileSystem(const char* path) {
  win32::OverlapProbe::Call call(gProbe);
  if (!path || IsUrl(path)) return 0;
  // A folder marked by SetReadOnlyFileSystem answers 1 without asking the file system; a failing
  // statvfs answers 0.
  if (Tables().readOnly.count(Key(path))) return 1;
  struct statvfs info;
  return statvfs(win32::MapPath(path).c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) ? 1 : 0;
}

int PIMIsValidLibrary(const char* path, int mode) {
  win32::OverlapProbe::Call call(gProbe);
  if (!path || IsUrl(path)) return 0;
  switch (mode) {
    case 0: return Exists(path, "sym", true) ? 1 : 0;
    // Either a "sym" folder or a regular "sym.lib" file makes a library.
    case 1: return Exists(path, "sym", true) || Exists(path, "sym.lib", false) ? 1 : 0;
    default: return 0;
  }
}

PIMString PIMFindAlias(const char* path) {
  win32::OverlapProbe::Call call(gProbe);
  auto& aliases = Tables().aliases;
  // A null path and an unknown folder both answer an empty PIMString.
  auto it = path ? aliases.find(Key(path)) : aliases.end();
  return it == aliases.end() ? PIMString() : PIMString(it->second);
}

int PIMIsValidAlias(const char* alias) {
  win32::OverlapProbe::Call call(gProbe);
  auto isAsciiAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // Only ASCII letters count whatever the locale; an empty text fails here since its first
  // character is the NUL.
  if (!alias || !isAsciiAlpha(alias[0])) return 0;
  for (const char* c = alias; *c; ++c) {
    if (!isAsciiAlpha(*c) && !(*c >= '0' && *c <= '9') && *c != '_') return 0;
  }
  return 1;
}

int PIMMakePath(const char* path) {
  win32::OverlapProbe::Call call(gProbe);
  // Null, empty and URL paths fail without touching the disk.
  if (!path || !*path || IsUrl(path)) return 0;
  std::error_code error;
  fs::create_directories(Local(path), error);
  // An existing folder gives no error, so it answers 1; the is_directory check demands a folder at
  // the path afterwards.
  return !error && fs::is_directory(Local(path), error) ? 1 : 0;
}

namespace pimlib {
// An existing key has its alias replaced.
void SetAlias(const std::string& path, const std::string& alias) { Tables().aliases[Key(path)] = alias; }
void SetReadOnlyFileSystem(const std::string& path) { Tables().readOnly.insert(Key(path)); }
void Reset() {
  // A fresh HostTables drops every alias and read-only mark.
  Tables() = HostTables();
  gProbe.Reset();
}
int OverlappingCalls() { return gProbe.Overlaps(); }
}  // namespace pimlib
