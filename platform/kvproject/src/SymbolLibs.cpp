/*
 * Builds a project's symbol-library list from an ini file. Each "LibN" entry is split into name,
 * stored path and type; the stored path is resolved, and the library is appended. The list owns
 * each library through unique_ptr and exposes raw pointers in a parallel vector, which Clear and
 * AddLibrary keep in step.
 */
#include <kvpathmap/PathMap.h>
#include <kvproject/ProjectFileUtilitiesLight.h>
#include <kvproject/SymbolLibs.h>
#include <win32/paths.h>
#include <win32/text.h>

#include <cctype>
#include <cstdlib>
#include <utility>

namespace NProjectTools {

class CSymbolLibs::Library final : public Kvn::ISymbolLibrary {
 public:
  Library(std::string name, std::string stored, std::string resolved, int type)
      : name_(std::move(name)), stored_(std::move(stored)), resolved_(std::move(resolved)), type_(type) {}

  std::string GetResolvedPath() override { return resolved_; }
  std::string GetStoredPath() override { return stored_; }
  std::string GetName() override { return name_; }
  int GetType() override { return type_; }

 private:
  std::string name_, stored_, resolved_;
  int type_;
};

namespace {

constexpr const char* kSection = "SymbolLibraries";

std::string Resolve(const std::string& stored, const std::string& filePath) {
  if (!stored.empty() && stored[0] == '$') {
    // A hard name that is unknown, or that needs 260 bytes or more, leaves the stored path
    // unchanged.
    char hard[260];
    return GetHardName(stored.c_str(), hard, sizeof hard) == 0 ? hard : stored;
  }
  auto folderEnd = filePath.find_last_of("\\/");
  if (win32::IsAbsolutePath(stored) || folderEnd == std::string::npos) return stored;
  // The folder keeps its trailing separator: "C:\p\proj.ini" and "libs\a" give "C:\p\libs\a".
  return filePath.substr(0, folderEnd + 1) + stored;
}

}  // namespace

CSymbolLibs::CSymbolLibs() = default;
CSymbolLibs::~CSymbolLibs() = default;

void CSymbolLibs::Clear() {
  libraries_.clear();
  view_.clear();
}

bool CSymbolLibs::AddLibrary(const std::string& name, const std::string& storedPath, const std::string& resolvedPath,
                             int type) {
  if (!refusedName_.empty() && win32::UpperAscii(name) == win32::UpperAscii(refusedName_)) return false;
  libraries_.push_back(std::make_unique<Library>(name, storedPath, resolvedPath, type));
  // Each library lives in its own allocation, so these pointers stay valid as libraries_ grows.
  view_.push_back(libraries_.back().get());
  return true;
}

bool CSymbolLibs::Load(const std::string& iniPath) {
  CProjectFileUtilitiesLight file;
  if (!file.openProjectFile(iniPath)) {
    Clear();
    return false;
  }
  return Load(file);
}

bool CSymbolLibs::Load(Kvn::IProjectFileData& projectFile) {
  Clear();
  const std::string filePath = projectFile.GetFilePath();
  // A file without a path yields an empty list and false.
  if (filePath.empty()) return false;
  for (int index = 1;; ++index) {
    std::string entry = projectFile.GetValue(kSection, "Lib" + std::to_string(index));
    if (entry.empty()) return true;
    auto first = entry.find('|');
    auto second = first == std::string::npos ? first : entry.find('|', first + 1);
    std::string name = entry.substr(0, first);
    std::string stored = first == std::string::npos ? "" : entry.substr(first + 1, second - first - 1);
    // For "Core|$LIBS\core|2" this gives name "Core", stored path "$LIBS\core" and type 2; a
    // missing "|" leaves the stored path empty or the type 0.
    int type = second == std::string::npos ? 0 : std::atoi(entry.c_str() + second + 1);
    // A refused library is skipped, but reading goes on with the next index.
    AddLibrary(name, stored, Resolve(stored, filePath), type);
  }
}

}  // namespace NProjectTools
