/*
 * Reads ini text into a list of lines, each marked as a section header, a key line or other, and
 * keeps two indexes by folded name that give line positions. Look-ups go only through FindSection
 * and FindKey on those indexes. Every edit changes lines_ and must then call Reindex, because any
 * insert or erase shifts the stored positions. Text joins the lines with the line ending the input
 * used, which is CRLF when any line had one.
 */
#include "ini_text.h"

#include <algorithm>

namespace win32 {

namespace {

// Only space and tab count as blanks; any other whitespace stays part of a name or value.
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // Example: "  a b \t" gives first 2 and last 4, so substr(2, 3) is "a b".
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Folded(std::string_view name) {
  std::string folded(name);
  // Only A to Z are folded, byte by byte, so bytes above 127 must match exactly.
  for (char& c : folded) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return folded;
}

std::string KeyIndexName(std::string_view section, std::string_view key) {
  // The separator keeps ("ab", "c") apart from ("a", "bc"); a parsed name never holds '\n', since
  // lines are split on it.
  return Folded(section) + '\n' + Folded(key);
}

// A name ends at its first NUL, as a value does, so that every name is a
// whole C string in the NUL-separated lists.
std::string_view Name(std::string_view text) { return Trim(text.substr(0, text.find('\0'))); }

bool IsQuoted(std::string_view text) {
  // One quote character alone is not quoted, and both ends must be the same kind, so 'a" is not
  // quoted.
  return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A value with blanks at its ends, or quotes around it, is quoted once more,
// since reading trims blanks and takes one pair of quotes off.
std::string ValueText(std::string_view value) {
  // Example: " x" trims to "x", so the sizes differ and it is written as "\" x\""; reading trims
  // nothing inside the quotes and strips them, giving " x" back. An empty value is written bare.
  const bool needsQuotes = !value.empty() && (Trim(value).size() != value.size() || IsQuoted(value));
  return needsQuotes ? '"' + std::string(value) + '"' : std::string(value);
}

}  // namespace

IniText::IniText(std::string_view text) {
  // A single CRLF anywhere makes every line end in CRLF when the text is written back.
  if (text.find("\r\n") != std::string_view::npos) newline_ = "\r\n";
  endsWithNewline_ = text.empty() || text.back() == '\n';
  size_t start = 0;
  // "a\nb\n" gives the lines "a" and "b"; the final '\n' leaves start at the size, so no empty
  // line is added and endsWithNewline_ keeps that ending.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.push_back(ParseLine(std::string(line)));
    start = end + 1;
  }
  Reindex();
}

// One pass: each header closes the previous block, and keys are indexed only in the first block of
// each section name.
void IniText::Reindex() {
  sections_.clear();
  keys_.clear();
  std::string section;
  bool firstOfItsName = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::Section) {
      // The previous block is closed here only if its header was the first of its name. Example:
      // with [A] at 0, [B] at 2, [A] at 4 and [C] at 6, A ends at 2 and B ends at 4, and the
      // repeated [A] does not move A's end to 6.
      if (auto open = sections_.find(section); firstOfItsName && open != sections_.end()) open->second.second = i;
      section = Folded(line.name);
      // The end starts as lines_.size(), so the last block runs to the end of the text. Key lines
      // before any header are never indexed, since firstOfItsName starts false.
      firstOfItsName = sections_.try_emplace(section, i, lines_.size()).second;
    } else if (line.kind == Kind::Key && firstOfItsName) {
      // try_emplace keeps the first line of a key that repeats within a block.
      keys_.try_emplace(KeyIndexName(section, line.name), i);
    }
  }
}

IniText::Line IniText::ParseLine(std::string text) {
  Line line{std::move(text), Kind::Other, {}};
  const std::string_view trimmed = Trim(line.text);
  // Blank lines, ';' comments and lines with neither a leading '[' nor an '=' stay Other.
  if (trimmed.empty() || trimmed.front() == ';') return line;
  if (trimmed.front() == '[') {
    line.kind = Kind::Section;
    // "[ Main ]" gives " Main " and then "Main"; text after ']' is ignored. With no ']', npos - 1
    // as the length takes the rest of the line.
    line.name = Name(trimmed.substr(1, trimmed.find(']') - 1));
    return line;
  }
  // The first '=' splits the line, so "a=b=c" is key "a" with value "b=c", and LineValue splits at
  // the same place.
  const auto equals = trimmed.find('=');
  if (equals == std::string_view::npos) return line;
  line.kind = Kind::Key;
  line.name = Name(trimmed.substr(0, equals));
  return line;
}

std::optional<std::pair<size_t, size_t>> IniText::FindSection(std::string_view section) const {
  const auto found = sections_.find(Folded(section));
  if (found == sections_.end()) return std::nullopt;
  return found->second;
}

// Keys in a repeated block, or before the first header, are not found.
std::optional<size_t> IniText::FindKey(std::string_view section, std::string_view key) const {
  const auto found = keys_.find(KeyIndexName(section, key));
  if (found == keys_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> IniText::SectionNames() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < lines_.size(); ++i) {
    // A header counts only where it is the first of its name, so a repeated section is listed
    // once, with the spelling of its first header.
    if (lines_[i].kind == Kind::Section && FindSection(lines_[i].name)->first == i) names.push_back(lines_[i].name);
  }
  return names;
}

std::vector<std::string> IniText::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  const auto found = FindSection(section);
  // When the section is missing, the `found &&` test stops the loop at once. Repeated keys are all
  // listed, in file order.
  for (size_t i = found ? found->first + 1 : 0; found && i < found->second; ++i) {
    if (lines_[i].kind == Kind::Key) names.push_back(lines_[i].name);
  }
  return names;
}

std::string IniText::LineValue(const std::string& text) {
  // A key line always holds '=', since ParseLine marks a line Key only when it finds one.
  std::string_view value = std::string_view(text).substr(text.find('=') + 1);
  // A value ends at its first NUL, as a C string read from the file would:
  // a caller taking the rest as well would see a text no C string holds.
  value = Trim(value.substr(0, value.find('\0')));
  // Example: ` "a b" ` trims to "\"a b\"" and then gives "a b"; only one pair of quotes is taken
  // off.
  if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
  return std::string(value);
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
  const auto found = FindKey(section, key);
  if (!found) return std::nullopt;
  return LineValue(lines_[*found].text);
}

std::vector<std::pair<std::string, std::string>> IniText::Entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const auto found = FindSection(section);
  for (size_t i = found ? found->first + 1 : 0; found && i < found->second; ++i) {
    if (lines_[i].kind == Kind::Key) entries.emplace_back(lines_[i].name, LineValue(lines_[i].text));
  }
  return entries;
}

IniText::Line IniText::KeyLine(std::string_view key, std::string_view value) {
  // The line goes through ParseLine, so its kind and name come out as a read would give them; it
  // has no blanks around '='.
  return ParseLine(std::string(key) + '=' + ValueText(value));
}

// There are three cases. An existing key is rewritten in place. A key new to a known section goes
// after that section's last key line. Otherwise the section and key are added at the end.
bool IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  endsWithNewline_ = true;
  Line line = KeyLine(key, value);
  if (const auto found = FindKey(section, key)) {
    // The key keeps its spelling in the file.
    line = KeyLine(lines_[*found].name, value);
    // The whole line is compared, so setting the same value on "k = v" still rewrites it as "k=v"
    // and returns true.
    if (lines_[*found].text == line.text) return false;
    lines_[*found] = std::move(line);
    Reindex();
    return true;
  }
  if (const auto found = FindSection(section)) {
    size_t at = found->second;
    while (at > found->first + 1 && lines_[at - 1].kind != Kind::Key) --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    Reindex();
    return true;
  }
  // The header is written as the caller spelled the section.
  lines_.push_back(ParseLine('[' + std::string(section) + ']'));
  lines_.push_back(std::move(line));
  Reindex();
  return true;
}

bool IniText::RemoveKey(std::string_view section, std::string_view key) {
  // Only the indexed occurrence goes; after Reindex, a later repeat in the same block becomes the
  // one that Value reads.
  const auto found = FindKey(section, key);
  if (!found) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*found));
  Reindex();
  return true;
}

bool IniText::RemoveSection(std::string_view section) {
  const auto found = FindSection(section);
  if (!found) return false;
  // Only the first block of the section is erased; a repeated header further on becomes the first
  // of its name after Reindex.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(found->first),
               lines_.begin() + static_cast<std::ptrdiff_t>(found->second));
  Reindex();
  return true;
}

bool IniText::ReplaceEntries(std::string_view section,
                             const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<Line> keys;
  for (const auto& [key, value] : entries) keys.push_back(KeyLine(key, value));
  const auto found = FindSection(section);
  if (!found) {
    // A missing section with no entries is left missing, and nothing changes.
    if (keys.empty()) return false;
    lines_.push_back(ParseLine('[' + std::string(section) + ']'));
    lines_.insert(lines_.end(), keys.begin(), keys.end());
    Reindex();
    return true;
  }
  const auto [header, end] = *found;
  std::vector<Line> block;
  size_t at = std::string::npos;
  // block keeps the non-key lines in order, and at marks where the first key line was among them.
  // Example: ";c", "a=1", "", "b=2", "" gives block ";c", "", "" and at 1.
  for (size_t i = header + 1; i < end; ++i) {
    if (lines_[i].kind != Kind::Key) {
      block.push_back(lines_[i]);
    } else if (at == std::string::npos) {
      at = block.size();
    }
  }
  if (at == std::string::npos) {
    // Where a new key goes: after the header's comments, before the blank
    // lines that end the block.
    at = block.size();
    while (at > 0 && Trim(block[at - 1].text).empty()) --at;
  }
  block.insert(block.begin() + static_cast<std::ptrdiff_t>(at), keys.begin(), keys.end());
  // Four-iterator std::equal also compares lengths, so only the same lines, spelled the same and
  // in the same order, count as unchanged.
  const bool unchanged = std::equal(block.begin(), block.end(), lines_.begin() + static_cast<std::ptrdiff_t>(header + 1),
                                    lines_.begin() + static_cast<std::ptrdiff_t>(end),
                                    [](const Line& a, const Line& b) { return a.text == b.text; });
  if (unchanged) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header + 1), lines_.begin() + static_cast<std::ptrdiff_t>(end));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(header + 1), block.begin(), block.end());
  endsWithNewline_ = true;
  Reindex();
  return true;
}

std::string IniText::Text() const {
  std::string text;
  for (size_t i = 0; i < lines_.size(); ++i) {
    text += lines_[i].text;
    // Empty lines_ gives an empty string.
    if (i + 1 < lines_.size() || endsWithNewline_) text += newline_;
  }
  return text;
}

bool IniText::CanHoldSection(std::string_view section) {
  // Blanks at the ends would be trimmed on reading, a ']' would end the name early, and a line
  // break would split the header.
  return !section.empty() && Trim(section).size() == section.size() && section.find(']') == std::string_view::npos &&
         !HasLineBreak(section);
}

bool IniText::CanHoldKey(std::string_view key) {
  // A leading ';' would make a comment, a leading '[' would make a header, and an '=' would move
  // the split.
  return !key.empty() && Trim(key).size() == key.size() && key.front() != ';' && key.front() != '[' &&
         key.find('=') == std::string_view::npos && !HasLineBreak(key);
}

// Blanks and quotes need no check, since ValueText quotes them.
bool IniText::CanHoldValue(std::string_view value) { return !HasLineBreak(value); }

}  // namespace win32
