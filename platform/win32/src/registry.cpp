/*
 * Emulates a read-only slice of the registry API over a text file named by the KV_REGISTRY
 * environment variable. RegOpenKeyExA reads the whole file, keeps the values of the matching
 * "[path]" section as a Key snapshot, and hands out a numbered handle that indexes the
 * process-wide OpenKeys table. RegQueryValueExA answers from that snapshot, so file changes are
 * seen only after reopening. RegCloseKey drops the snapshot.
 */
#include <win32/paths.h>
#include <win32/registry.h>
#include <win32/text.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace win32 {
namespace {

struct Value {
  DWORD type = REG_SZ;
  std::string data;
};
using Key = std::map<std::string, Value>;  // by upper-cased value name

const char* RootName(HKEY root) {
  if (root == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
  if (root == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
  return nullptr;
}

// Takes text such as "REG_DWORD:0x10", keeping the type and the data "0x10"; rfind from position 0
// is a prefix test. Any other prefix makes ReadKey ignore the line.
bool ParseValue(const std::string& text, Value& value) {
  static const std::pair<const char*, DWORD> kTypes[] = {
      {"REG_SZ:", REG_SZ}, {"REG_EXPAND_SZ:", REG_EXPAND_SZ}, {"REG_DWORD:", REG_DWORD}};
  for (const auto& [prefix, type] : kTypes) {
    if (text.rfind(prefix, 0) == 0) {
      value.type = type;
      value.data = text.substr(std::strlen(prefix));
      return true;
    }
  }
  return false;
}

// The key's values as the file holds them now; false when it has no such key.
bool ReadKey(const std::string& path, Key& key) {
  // Without KV_REGISTRY, or with a file that cannot be opened, no key is found and every open
  // fails with ERROR_FILE_NOT_FOUND.
  const char* file = std::getenv("KV_REGISTRY");
  if (!file) return false;
  std::ifstream in(MapPath(file));
  std::string line;
  bool inKey = false;
  bool found = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[' && line.back() == ']') {
      // The caller's path is upper-cased, so headers match in any case. Several sections with the
      // same path add to one key.
      inKey = UpperAscii(line.substr(1, line.size() - 2)) == path;
      found = found || inKey;
      continue;
    }
    std::size_t equals = line.find('=');
    Value value;
    if (inKey && equals != std::string::npos && ParseValue(line.substr(equals + 1), value)) {
      // Value names are upper-cased, and a name that repeats later in the key overrides the
      // earlier one.
      key[UpperAscii(line.substr(0, equals))] = value;
    }
  }
  // A matching header with no values still counts as found.
  return found;
}

struct OpenKeys {
  std::mutex mutex;
  std::map<HKEY, std::unique_ptr<Key>> keys;
  // Each open adds 4, so the first handle is 0x50004 and the next 0x50008.
  UINT_PTR next = 0x50000;
};

OpenKeys& Open() {
  static OpenKeys open;
  return open;
}

}  // namespace
}  // namespace win32

LSTATUS RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD, REGSAM access, HKEY* result) {
  const char* rootName = win32::RootName(root);
  if (!rootName || !result) return ERROR_INVALID_HANDLE;
  *result = nullptr;
  if (root == HKEY_LOCAL_MACHINE && (access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY))) return ERROR_ACCESS_DENIED;
  // "Software\App" under HKEY_CURRENT_USER gives "HKEY_CURRENT_USER\SOFTWARE\APP"; a null or empty
  // sub-key opens the root's own section.
  std::string path = win32::UpperAscii(std::string(rootName) + (subKey && *subKey ? std::string("\\") + subKey : ""));
  auto key = std::make_unique<win32::Key>();
  // The file is read before the lock is taken, so a slow read does not hold up queries on other
  // handles.
  if (!win32::ReadKey(path, *key)) return ERROR_FILE_NOT_FOUND;
  auto& open = win32::Open();
  std::lock_guard lock(open.mutex);
  *result = reinterpret_cast<HKEY>(open.next += 4);
  open.keys.emplace(*result, std::move(key));
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  auto& open = win32::Open();
  std::lock_guard lock(open.mutex);
  auto it = open.keys.find(key);
  if (it == open.keys.end()) return ERROR_INVALID_HANDLE;
  // A null or empty name asks for the default value, stored under "@".
  auto value = it->second->find(win32::UpperAscii(name && *name ? name : "@"));
  if (value == it->second->end()) return ERROR_FILE_NOT_FOUND;
  std::string bytes = value->second.data;
  if (value->second.type == REG_DWORD) {
    // strtoul with base 0 reads "0x" as hex and a leading 0 as octal; the four bytes come out in
    // native byte order.
    DWORD number = static_cast<DWORD>(std::strtoul(bytes.c_str(), nullptr, 0));
    bytes.assign(reinterpret_cast<const char*>(&number), sizeof number);
  } else {
    bytes.push_back('\0');
  }
  if (type) *type = value->second.type;
  // Without a size pointer only the type can be asked for.
  if (!size) return data ? ERROR_INVALID_HANDLE : ERROR_SUCCESS;
  auto needed = static_cast<DWORD>(bytes.size());
  // A short buffer gets the needed size and no bytes; a null buffer just learns the size.
  if (data && *size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (data) std::memcpy(data, bytes.data(), bytes.size());
  *size = needed;
  return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
  auto& open = win32::Open();
  std::lock_guard lock(open.mutex);
  return open.keys.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
