// What the harnesses share: the input as a NUL-terminated text, a scratch
// folder of the process's own, and running a library call inside a handler
// frame so that a raise (the library's way of refusing input) ends the call
// and not the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// The input as a text; a NUL inside the input ends the text there, as it
// would for the library reading it.
inline std::string text(const uint8_t* data, size_t size) {
  std::string whole(reinterpret_cast<const char*>(data), size);
  return whole.substr(0, whole.find('\0'));
}

// A folder made once per process and removed at its end.
const std::filesystem::path& scratch();

// Writes the bytes straight to the file at path, replacing what it held.
// The stream retries a write that a signal interrupts (libFuzzer's timers
// send them), so the input lands whole; a write that fails ends the run.
void writeAt(const std::filesystem::path& path, const uint8_t* data, size_t size);

// Writes the bytes to the named file in the scratch folder; its path.
std::filesystem::path writeFile(const std::string& name, const uint8_t* data, size_t size);

// Runs the call inside a handler frame for every raise; false when it
// raised (the error is released).
bool protect(void (*body)(void*), void* arg);

}  // namespace fuzz
