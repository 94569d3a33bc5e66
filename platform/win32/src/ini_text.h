#pragma once
// An ini file held as its lines, so that a change touches only the lines it
// must and keeps the rest (comments, blank lines, line endings) as written.
// Sections and keys compare without regard to ASCII case; the first of a
// repeated section or key is the one read and written. An index of the
// sections and keys, rebuilt after each change, keeps every look-up from
// walking the lines, so a reader asking for many keys stays linear.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace win32 {

class IniText {
public:
  explicit IniText(std::string_view text);

  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Every key line of the section with its own value, in file order.
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

  // Each tells whether the text changed.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  bool RemoveKey(std::string_view section, std::string_view key);
  bool RemoveSection(std::string_view section);
  // The section's key lines become the entries, in their order, where its
  // first key line was; its other lines (comments, blank lines) stay.
  bool ReplaceEntries(std::string_view section, const std::vector<std::pair<std::string, std::string>>& entries);

  std::string Text() const;

  // Whether a name or value can be written so that it reads back as given.
  static bool CanHoldSection(std::string_view section);
  static bool CanHoldKey(std::string_view key);
  static bool CanHoldValue(std::string_view value);

private:
  enum class Kind { Other, Section, Key };
  struct Line {
    std::string text;
    Kind kind = Kind::Other;
    std::string name;  // of the section or key, trimmed
  };

  // The section header's index and the end of its lines.
  std::optional<std::pair<size_t, size_t>> FindSection(std::string_view section) const;
  std::optional<size_t> FindKey(std::string_view section, std::string_view key) const;
  static Line ParseLine(std::string text);
  static Line KeyLine(std::string_view key, std::string_view value);
  static std::string LineValue(const std::string& text);
  void Reindex();

  std::vector<Line> lines_;
  // By folded name: the first header of a section and the end of its lines.
  std::unordered_map<std::string, std::pair<size_t, size_t>> sections_;
  // By folded section name, a line break (which no name holds) and folded
  // key name: the line of the key's first occurrence in that section.
  std::unordered_map<std::string, size_t> keys_;
  std::string newline_ = "\n";
  bool endsWithNewline_ = true;
};

}  // namespace win32
