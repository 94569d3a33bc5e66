/*
 * Reads the libraries named by a project file or a symbol-library ini file, choosing the kind from
 * the extension with ASCII case ignored. An ini file is loaded straight into a CSymbolLibs, while
 * a project file is first opened through the light project utilities. Each named library then
 * becomes a LibraryEntry with its path form and type adjusted for the page.
 */
#include "pages/project/LibraryImport.h"

#include <kvproject/ProjectFileUtilitiesLight.h>
#include <kvproject/SymbolLibs.h>
#include <win32/text.h>

#include <cstddef>

namespace kvsettings {

namespace {

enum class FileKind { Other, Ini, Project };

FileKind KindOf(const std::string& path) {
  // The last dot decides the kind: "a.Ini" is Ini, a path without a dot is Other, and
  // "C:\a.b\file" gives "B\FILE", which is also Other.
  std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos) return FileKind::Other;
  std::string extension = win32::UpperAscii(path.substr(dot + 1));
  if (extension == "INI") return FileKind::Ini;
  if (extension == "PRJ") return FileKind::Project;
  return FileKind::Other;
}

// False when the file cannot be read.
bool Load(NProjectTools::CSymbolLibs& libraries, const std::string& path, FileKind kind) {
  if (kind == FileKind::Ini) return libraries.Load(path);
  NProjectTools::CProjectFileUtilitiesLight project(nullptr);
  // The project file is closed only after its libraries are loaded; a file that fails to open
  // gives false.
  if (!project.openProjectFile(path)) return false;
  libraries.Load(project);
  project.closeProjectFile();
  return true;
}

int ImportedType(int type, FileKind kind) {
  // For example, a Writeable library from an ini file becomes ReadOnly, while one from a project
  // file stays Writeable.
  if (type == Kvn::ISymbolLibrary::ProjectLibrary) return Kvn::ISymbolLibrary::ReadOnly;
  if (kind == FileKind::Ini && type == Kvn::ISymbolLibrary::Writeable) return Kvn::ISymbolLibrary::ReadOnly;
  return type;
}

}  // namespace

std::optional<std::vector<LibraryEntry>> ReadImportedLibraries(const std::string& path) {
  const FileKind kind = KindOf(path);
  NProjectTools::CSymbolLibs libraries;
  // Other kinds are never loaded.
  if (kind == FileKind::Other || !Load(libraries, path, kind)) return std::nullopt;
  std::vector<LibraryEntry> entries;
  for (Kvn::ISymbolLibrary* library : libraries.GetLibList()) {
    std::string name = library->GetName();
    if (name.empty()) continue;
    std::string stored = library->GetStoredPath();
    // For example, "$LIB/parts" keeps its stored text, while "C:\parts" is shown as its resolved
    // path.
    std::string shown = stored.find('$') != std::string::npos ? stored : library->GetResolvedPath();
    entries.push_back({name.c_str(), shown.c_str(), ImportedType(library->GetType(), kind)});
  }
  return entries;
}

}  // namespace kvsettings
