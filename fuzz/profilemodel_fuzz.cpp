// A sequence of profile writes and reads checked against a model: each
// operation takes a few input bytes (kind, section, key, value). Sections
// and keys come from a small set in mixed letter case, so that writes meet
// and names compare without regard to case; values are taken from the input
// up to a separator byte. After every operation each written key must read
// back as the model holds it.
#include <win32/profile.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FuzzInput.h"

namespace {

const char* const kSections[] = {"Tools", "TOOLS", "other", "Velloc", "a b"};
const char* const kKeys[] = {"Lib1", "lib1", "Form#0", "x", "Count", "k y"};
constexpr size_t kLongestValue = 64;

std::string Folded(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Section (folded) -> key (folded) -> value.
using Model = std::map<std::string, std::map<std::string, std::string>>;

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Bytes up to a 0xFF separator; line breaks and NULs become blanks, which
  // a value written through the profile functions cannot hold.
  std::string Value() {
    std::string value;
    while (at_ < size_ && data_[at_] != 0xFF && value.size() < kLongestValue) {
      const char c = static_cast<char>(data_[at_++]);
      value.push_back(c == '\n' || c == '\r' || c == '\0' ? ' ' : c);
    }
    ++at_;
    return value;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// A missing key reads as a default longer than any value written.
std::optional<std::string> Read(const std::string& path, const char* section, const char* key) {
  static const std::string missing(kLongestValue + 1, 'm');
  char buffer[256];
  const DWORD length = GetPrivateProfileStringA(section, key, missing.c_str(), buffer, sizeof buffer, path.c_str());
  if (std::string(buffer, length) == missing) return std::nullopt;
  return std::string(buffer, length);
}

void Check(const Model& model, const std::string& path) {
  for (const char* section : kSections) {
    for (const char* key : kKeys) {
      std::optional<std::string> held;
      if (auto s = model.find(Folded(section)); s != model.end()) {
        if (auto k = s->second.find(Folded(key)); k != s->second.end()) held = k->second;
      }
      if (Read(path, section, key) != held) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (fuzz::scratch() / "model.ini").string();
  std::remove(path.c_str());
  Model model;
  Input input(data, size);
  while (input.More()) {
    const uint8_t kind = input.Byte();
    const char* section = kSections[input.Byte() % std::size(kSections)];
    const char* key = kKeys[input.Byte() % std::size(kKeys)];
    switch (kind % 4) {
      case 0: {
        const std::string value = input.Value();
        if (!WritePrivateProfileStringA(section, key, value.c_str(), path.c_str())) std::abort();
        model[Folded(section)][Folded(key)] = value;
        break;
      }
      case 1:
        if (!WritePrivateProfileStringA(section, key, nullptr, path.c_str())) std::abort();
        if (auto s = model.find(Folded(section)); s != model.end()) s->second.erase(Folded(key));
        break;
      case 2:
        if (!WritePrivateProfileStringA(section, nullptr, nullptr, path.c_str())) std::abort();
        model.erase(Folded(section));
        break;
      case 3: {
        // The section rewritten whole from its own entries with one changed.
        const std::string value = input.Value();
        std::vector<char> buffer(1 << 16);
        GetPrivateProfileSectionA(section, buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
        std::string entries;
        bool replaced = false;
        for (const char* entry = buffer.data(); *entry; entry += std::strlen(entry) + 1) {
          std::string text = entry;
          const std::string name = text.substr(0, text.find('='));
          if (Folded(name) == Folded(key)) {
            if (replaced) continue;  // a later line of the same key is not read
            text = name + "=" + value;
            replaced = true;
          }
          entries.append(text).push_back('\0');
        }
        if (!replaced) entries.append(std::string(key) + "=" + value).push_back('\0');
        entries.push_back('\0');
        if (!WritePrivateProfileSectionA(section, entries.data(), path.c_str())) std::abort();
        model[Folded(section)][Folded(key)] = value;
        break;
      }
    }
    Check(model, path);
  }
  return 0;
}
