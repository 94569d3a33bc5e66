#pragma once
// The C++ faces of kvRewriteFile and kvUpdateFileLocked: the content is
// written by a callable taking the temporary file's FILE* and returning
// whether it wrote everything; an update is a callable returning whether it
// read, changed and rewrote the file.
#include <win32/filerewrite_c.h>

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

namespace win32 {

// True when the target holds the new content; false (errno set, the old file
// untouched unless only the folder's flush failed) otherwise.
template <typename Write>
bool RewriteFile(const std::string& path, Write&& write) {
  using Callable = std::remove_reference_t<Write>;
  auto trampoline = [](FILE* out, void* context) { return (*static_cast<Callable*>(context))(out) ? 0 : -1; };
  void* context = const_cast<void*>(static_cast<const void*>(std::addressof(write)));
  return kvRewriteFile(path.c_str(), trampoline, context) == 0;
}

// True when the lock was taken and the update succeeded.
template <typename Update>
bool UpdateFileLocked(const std::string& path, Update&& update) {
  using Callable = std::remove_reference_t<Update>;
  auto trampoline = [](void* context) { return (*static_cast<Callable*>(context))() ? 0 : -1; };
  void* context = const_cast<void*>(static_cast<const void*>(std::addressof(update)));
  return kvUpdateFileLocked(path.c_str(), trampoline, context) == 0;
}

}  // namespace win32
