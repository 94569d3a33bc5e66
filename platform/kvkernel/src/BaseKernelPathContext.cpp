/*
 * Resolves paths against a project's folder. The context keeps the folder of the project file's
 * path, and conversion puts that folder and a backslash in front of any path that is not absolute.
 * Create a context, convert through it, then free it.
 */
#include <kvkernel/BaseKernel.h>
#include <win32/paths.h>

#include <cctype>
#include <cstring>
#include <string>

struct BaseKernelPathContext {
  std::string projectDirectory;
};

int BaseKernelCreatePathContext(const char* projectPath, BaseKernelPathContext** context) {
  if (!context) return 1;
  *context = nullptr;
  std::string path = projectPath ? projectPath : "";
  auto folderEnd = path.find_last_of("\\/");
  // A path with no separator gives no folder, so no context is made.
  if (folderEnd == std::string::npos) return 1;
  *context = new BaseKernelPathContext{path.substr(0, folderEnd)};
  return 0;
}

int BaseKernelConvertPath(const char* path, char* buffer, size_t size, BaseKernelPathContext* context) {
  if (!buffer || size == 0) return 1;
  buffer[0] = '\0';
  if (!path || !context) return 1;
  std::string converted = win32::IsAbsolutePath(path) ? std::string(path) : context->projectDirectory + "\\" + path;
  if (converted.size() >= size) return 1;
  std::memcpy(buffer, converted.c_str(), converted.size() + 1);
  return 0;
}

void BaseKernelFreePathContext(BaseKernelPathContext* context) { delete context; }
