/*
 * Keeps lists as numbered keys in one section of a private profile file. Setup must come first,
 * giving the path and the key prefix. Load reads the section once and records how many keys it
 * looked at and the lines it found. Store compares each update's non-empty lines with that record,
 * applies every changed list to one read of the section, rewrites the section once, and updates
 * the records only after the write succeeds.
 */
#include "pages/editor/ScriptsIni.h"

#include <mfc/afxwin.h>
#include <win32/profile.h>
#include <win32/text.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace kvsettings {

namespace {

constexpr const char* kSection = "Velloc";

// The section as "key=value" texts, read into a buffer grown until the list
// fits whole.
std::vector<std::string> SectionTexts(const char* path) {
  for (DWORD size = 4096;; size *= 4) {
    std::vector<char> buffer(size);
    const DWORD length = GetPrivateProfileSectionA(kSection, buffer.data(), size, path);
    // When the buffer is too small, the call returns size minus 2, so that result means the list
    // was cut. The buffer then grows from 4096 to 16384, and so on.
    if (length + 2 >= size) continue;
    std::vector<std::string> texts;
    // The buffer holds NUL-ended "key=value" texts, and an empty text ends the list.
    for (const char* text = buffer.data(); *text; text += std::strlen(text) + 1) texts.emplace_back(text);
    return texts;
  }
}

// Keys compare as the profile functions compare them.
std::string Folded(const std::string& key) { return win32::UpperAscii(key); }

}  // namespace

void ScriptsIni::Setup(const CString& path, UINT prefixId) {
  path_ = path;
  prefix_.LoadString(prefixId);
}

CString ScriptsIni::Key(int n) const {
  CString key;
  key.Format("%s#%d", static_cast<const char*>(prefix_), n);
  return key;
}

std::vector<CString> ScriptsIni::NonEmpty(const std::vector<CString>& list) {
  std::vector<CString> lines;
  for (const CString& line : list) {
    if (!line.IsEmpty()) lines.push_back(line);
  }
  return lines;
}

ScriptsIni::Entries ScriptsIni::ReadSection(const CString& path) {
  Entries entries;
  for (const std::string& text : SectionTexts(path)) {
    const std::size_t equals = text.find('=');
    entries.emplace_back(text.substr(0, equals), text.substr(equals + 1));
  }
  return entries;
}

void ScriptsIni::Load(std::vector<CString>& list) {
  std::unordered_map<std::string, std::string> values;
  // try_emplace keeps the first of keys that differ only in case, matching which value the profile
  // functions would return.
  for (auto& [key, value] : ReadSection(path_)) values.try_emplace(Folded(key), std::move(value));
  list.clear();
  int n = 0;
  for (bool read = true; read; ++n) {
    const auto found = values.find(Folded(Key(n).GetString()));
    read = found != values.end() && !found->second.empty();
    if (read) list.emplace_back(found->second.c_str());
  }
  // The loop also counts the first key it failed to find. With "#0" and "#1" present and "#2"
  // missing, the list holds two values and keyCount_ is 3.
  keyCount_ = n;
  held_ = list;
}

int ScriptsIni::CoveredKeys(const std::vector<CString>& list) const {
  return std::max(keyCount_, static_cast<int>(list.size()));
}

void ScriptsIni::Apply(const std::vector<CString>& list, Entries& entries) const {
  // An empty line would end the list for the next Load and hide the lines
  // after it, so the keys number only the non-empty lines.
  const std::vector<CString> names = NonEmpty(list);
  std::unordered_map<std::string, std::size_t> at;
  // Only the first entry for each folded key is indexed, so a later duplicate is neither changed
  // nor removed.
  for (std::size_t i = 0; i < entries.size(); ++i) at.try_emplace(Folded(entries[i].first), i);
  std::vector<bool> removed(entries.size(), false);
  // The keys run over the larger of what was covered before and the list's length, so stale keys
  // get deleted. For example, with keyCount_ 4 and two non-empty names, keys 0 and 1 take the
  // names and keys 2 and 3 are removed if present.
  for (int n = 0; n < CoveredKeys(list); ++n) {
    const std::string key = Key(n).GetString();
    const auto found = at.find(Folded(key));
    if (static_cast<std::size_t>(n) >= names.size()) {
      if (found != at.end()) removed[found->second] = true;
    } else if (found != at.end()) {
      entries[found->second].second = names[static_cast<std::size_t>(n)].GetString();
    } else {
      // A key missing from the section is added at its end.
      entries.emplace_back(key, names[static_cast<std::size_t>(n)].GetString());
    }
  }
  Entries kept;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entries appended by this call lie past removed's size and are always kept.
    if (i >= removed.size() || !removed[i]) kept.push_back(std::move(entries[i]));
  }
  entries = std::move(kept);
}

bool ScriptsIni::Store(const std::vector<Update>& updates) {
  std::vector<const Update*> changed;
  for (const Update& update : updates) {
    // Lists compare by their non-empty lines, so adding or removing only blank lines writes
    // nothing.
    if (NonEmpty(update.second) != update.first->held_) changed.push_back(&update);
  }
  if (changed.empty()) return true;
  // The whole section is read and written at the first changed list's path.
  const CString& path = changed.front()->first->path_;
  Entries entries = ReadSection(path);
  for (const Update* update : changed) update->first->Apply(update->second, entries);
  std::string texts;
  // The block is "key=value" texts, each ended by NUL, plus one final NUL, which is the form
  // WritePrivateProfileSectionA takes.
  for (const auto& [key, value] : entries) texts.append(key).append(1, '=').append(value).push_back('\0');
  texts.push_back('\0');
  if (!WritePrivateProfileSectionA(kSection, texts.data(), path)) {
    CString message;
    message.Format("Writing %s failed", static_cast<const char*>(path));
    for (std::size_t told = 0; told < changed.size(); ++told) AfxMessageBox(message, MB_OK);
    return false;
  }
  for (const Update* update : changed) {
    ScriptsIni& list = *update->first;
    // The records change only after a successful write, so after a failure the same lists still
    // count as changed on the next Store.
    list.keyCount_ = list.CoveredKeys(update->second);
    list.held_ = NonEmpty(update->second);
  }
  return true;
}

}  // namespace kvsettings
