#include "ini_text.h"

#include <algorithm>

namespace win32 {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsQuoted(std::string_view text) {
  return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A value with blanks at its ends, or quotes around it, is quoted once more,
// since reading trims blanks and takes one pair of quotes off.
std::string ValueText(std::string_view value) {
  const bool needsQuotes = !value.empty() && (Trim(value).size() != value.size() || IsQuoted(value));
  return needsQuotes ? '"' + std::string(value) + '"' : std::string(value);
}

}  // namespace

IniText::IniText(std::string_view text) {
  if (text.find("\r\n") != std::string_view::npos) newline_ = "\r\n";
  endsWithNewline_ = text.empty() || text.back() == '\n';
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.push_back(ParseLine(std::string(line)));
    start = end + 1;
  }
}

IniText::Line IniText::ParseLine(std::string text) {
  Line line{std::move(text), Kind::Other, {}};
  const std::string_view trimmed = Trim(line.text);
  if (trimmed.empty() || trimmed.front() == ';') return line;
  if (trimmed.front() == '[') {
    line.kind = Kind::Section;
    line.name = Trim(trimmed.substr(1, trimmed.find(']') - 1));
    return line;
  }
  const auto equals = trimmed.find('=');
  if (equals == std::string_view::npos) return line;
  line.kind = Kind::Key;
  line.name = Trim(trimmed.substr(0, equals));
  return line;
}

std::optional<std::pair<size_t, size_t>> IniText::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind != Kind::Section || !SameName(lines_[i].name, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
    return std::pair(i, end);
  }
  return std::nullopt;
}

std::optional<size_t> IniText::FindKey(std::string_view section, std::string_view key) const {
  const auto found = FindSection(section);
  if (!found) return std::nullopt;
  for (size_t i = found->first + 1; i < found->second; ++i) {
    if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, key)) return i;
  }
  return std::nullopt;
}

std::vector<std::string> IniText::SectionNames() const {
  std::vector<std::string> names;
  for (const Line& line : lines_) {
    if (line.kind != Kind::Section) continue;
    if (std::none_of(names.begin(), names.end(), [&](const std::string& name) { return SameName(name, line.name); })) {
      names.push_back(line.name);
    }
  }
  return names;
}

std::vector<std::string> IniText::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  const auto found = FindSection(section);
  for (size_t i = found ? found->first + 1 : 0; found && i < found->second; ++i) {
    if (lines_[i].kind == Kind::Key) names.push_back(lines_[i].name);
  }
  return names;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
  const auto found = FindKey(section, key);
  if (!found) return std::nullopt;
  const std::string& text = lines_[*found].text;
  std::string_view value = Trim(std::string_view(text).substr(text.find('=') + 1));
  if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
  return std::string(value);
}

bool IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  endsWithNewline_ = true;
  Line line = ParseLine(std::string(key) + '=' + ValueText(value));
  if (const auto found = FindKey(section, key)) {
    // The key keeps its spelling in the file.
    line = ParseLine(lines_[*found].name + '=' + ValueText(value));
    if (lines_[*found].text == line.text) return false;
    lines_[*found] = std::move(line);
    return true;
  }
  if (const auto found = FindSection(section)) {
    size_t at = found->second;
    while (at > found->first + 1 && lines_[at - 1].kind != Kind::Key) --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    return true;
  }
  lines_.push_back(ParseLine('[' + std::string(section) + ']'));
  lines_.push_back(std::move(line));
  return true;
}

bool IniText::RemoveKey(std::string_view section, std::string_view key) {
  const auto found = FindKey(section, key);
  if (!found) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*found));
  return true;
}

bool IniText::RemoveSection(std::string_view section) {
  const auto found = FindSection(section);
  if (!found) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(found->first),
               lines_.begin() + static_cast<std::ptrdiff_t>(found->second));
  return true;
}

std::string IniText::Text() const {
  std::string text;
  for (size_t i = 0; i < lines_.size(); ++i) {
    text += lines_[i].text;
    if (i + 1 < lines_.size() || endsWithNewline_) text += newline_;
  }
  return text;
}

bool IniText::CanHoldSection(std::string_view section) {
  return !section.empty() && Trim(section).size() == section.size() && section.find(']') == std::string_view::npos &&
         !HasLineBreak(section);
}

bool IniText::CanHoldKey(std::string_view key) {
  return !key.empty() && Trim(key).size() == key.size() && key.front() != ';' && key.front() != '[' &&
         key.find('=') == std::string_view::npos && !HasLineBreak(key);
}

bool IniText::CanHoldValue(std::string_view value) { return !HasLineBreak(value); }

}  // namespace win32
