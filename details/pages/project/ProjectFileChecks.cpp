/*
 * Path helpers for the project file fields. ResolveProjectPath expands environment variables and
 * maps the result to a hard name, falling back to the kernel's conversion against the project
 * path. CheckFileLocation tests whether a file's folder can be entered by briefly changing the
 * current directory. IsFileReadable tries to open the mapped path for reading.
 */
#include "pages/project/ProjectFileChecks.h"

#include <kvkernel/BaseKernel.h>
#include <kvpathmap/PathMap.h>
#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>
#include <win32/environment.h>
#include <win32/paths.h>

#include <cstdio>

namespace kvsettings {

namespace {
constexpr DWORD kPathBuffer = 260;
}

void ResolveProjectPath(std::string& text, const CProjectConfiguration& context) {
  char expanded[kPathBuffer];
  // The call returns the size it needs, terminator included, so a value above the buffer size
  // means the text did not fit; the text is then cleared.
  if (ExpandEnvironmentStringsA(text.c_str(), expanded, kPathBuffer) > kPathBuffer) {
    text.clear();
    return;
  }
  char buffer[kPathBuffer];
  GetHardName(expanded, buffer, sizeof buffer);
  // With no hard name, the path is converted relative to the project path. If no path context is
  // created, the buffer stays empty and the text ends up "".
  if (buffer[0] == '\0') {
    BaseKernelPathContext* pathContext = nullptr;
    BaseKernelCreatePathContext(context.project->GetProjectPath().c_str(), &pathContext);
    if (pathContext) {
      BaseKernelConvertPath(expanded, buffer, sizeof buffer, pathContext);
      BaseKernelFreePathContext(pathContext);
    }
  }
  text = buffer;
}

bool CheckFileLocation(std::string projectPath, std::string filePath) {
  InitLocationMap(projectPath.c_str(), 0);
  char hardName[kPathBuffer];
  if (GetHardName(filePath.c_str(), hardName, sizeof hardName) == 0) filePath = hardName;
  // A path that still starts with '$' after the mapping is refused.
  if (!filePath.empty() && filePath[0] == '$') return false;
  auto lastBackslash = filePath.find_last_of('\\');
  if (lastBackslash == std::string::npos) return false;
  // The folder keeps its trailing backslash: "C:\lib\bus.ini" gives "C:\lib\".
  std::string folder = filePath.substr(0, lastBackslash + 1);

  char previous[kPathBuffer];
  DWORD previousLength = GetCurrentDirectoryA(kPathBuffer, previous);
  // Without a way back the process's directory must not move.
  if (previousLength == 0 || previousLength >= kPathBuffer) return false;
  bool entered = SetCurrentDirectoryA(folder.c_str());
  // The previous directory is restored whether or not entering the folder succeeded.
  SetCurrentDirectoryA(previous);
  return entered;
}

bool IsFileReadable(const std::string& path) {
  std::FILE* file = std::fopen(win32::MapPath(path).c_str(), "r");
  if (!file) return false;
  std::fclose(file);
  return true;
}

}  // namespace kvsettings
