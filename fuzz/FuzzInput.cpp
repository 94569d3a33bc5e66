/*
 * Keeps one temporary folder per process, made on first use through a function-local static and
 * removed with all its contents when statics are destroyed at exit. writeFile places each harness
 * input in that folder by name, while writeAt writes to any path and ends the run if the bytes
 * cannot be written. protect runs a callback under the library's handler frame for every raise.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ios>
#include <system_error>

#include "zllib/zlerr.h"
#include "zllib/zlexc.h"

namespace fuzz {

namespace {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvfuzzXXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the pattern is a writable std::string
    // buffer.
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of a destructor at exit.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& scratch() {
  static ScratchFolder folder;
  return folder.path();
}

void writeAt(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes the stream, so the check after it also sees errors that only show up on flush.
  file.close();
  if (!file) {
    std::fprintf(stderr, "cannot write the input to %s\n", path.c_str());
    std::abort();
  }
}

std::filesystem::path writeFile(const std::string& name, const uint8_t* data, size_t size) {
  std::filesystem::path path = scratch() / name;
  writeAt(path, data, size);
  return path;
}

bool protect(void (*body)(void*), void* arg) {
  errorObject* caught = nullptr;
  int completed = zlExcProtect(ZL_EXC_ALL, body, arg, &caught);
  zlErrRelease(caught);
  // A nonzero result from zlExcProtect means the body returned without raising.
  return completed != 0;
}

}  // namespace fuzz
