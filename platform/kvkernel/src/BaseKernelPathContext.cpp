#include <kvkernel/BaseKernel.h>

#include <cctype>
#include <cstring>
#include <string>

struct BaseKernelPathContext {
  std::string projectDirectory;
};

namespace {
bool IsAbsolute(const std::string& path) {
  return (!path.empty() && (path[0] == '\\' || path[0] == '/')) ||
         (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])));
}
}  // namespace

int BaseKernelCreatePathContext(const char* projectPath, BaseKernelPathContext** context) {
  if (!context) return 1;
  *context = nullptr;
  std::string path = projectPath ? projectPath : "";
  auto folderEnd = path.find_last_of("\\/");
  if (folderEnd == std::string::npos) return 1;
  *context = new BaseKernelPathContext{path.substr(0, folderEnd)};
  return 0;
}

int BaseKernelConvertPath(const char* path, char* buffer, size_t size, BaseKernelPathContext* context) {
  if (!buffer || size == 0) return 1;
  buffer[0] = '\0';
  if (!path || !context) return 1;
  std::string converted = IsAbsolute(path) ? std::string(path) : context->projectDirectory + "\\" + path;
  if (converted.size() >= size) return 1;
  std::memcpy(buffer, converted.c_str(), converted.size() + 1);
  return 0;
}

void BaseKernelFreePathContext(BaseKernelPathContext* context) { delete context; }
