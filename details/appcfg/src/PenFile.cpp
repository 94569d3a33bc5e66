#include "PenFile.h"

#include <win32/paths.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <set>

namespace {

PenRecord Pen(int number, int fillStyle = 0) { return {number, MakeStyleWord(fillStyle, 0)}; }

// Three decimal numbers, each after optional blanks, as "%d %d %d" reads
// them, but refusing one that does not fit an int.
bool ReadPenNumbers(const std::string& text, int (&numbers)[3]) {
  const char* at = text.c_str();
  for (int& number : numbers) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(at, &end, 10);
    if (end == at || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    number = static_cast<int>(value);
    at = end;
  }
  return true;
}

}  // namespace

const PenMap& DefaultPens() {
  static const PenMap pens = {
      {"NET", Pen(12, 1)}, {"COMPONENT", Pen(15)}, {"ATTRIBUTE", Pen(14)}, {"LABEL", Pen(15)}, {"PIN", Pen(3)},
      {"BOX", Pen(2)},     {"LINE", Pen(2)},       {"CIRCLE", Pen(2)},     {"ARC", Pen(2)},    {"TEXT", Pen(10)},
  };
  return pens;
}

bool SamePen(const PenRecord& left, const PenRecord& right) {
  return left.pen == right.pen && left.style.fillStyle == right.style.fillStyle &&
         left.style.lineStyle == right.style.lineStyle;
}

std::optional<PenMap> ReadPenFile(const std::string& path) {
  std::ifstream file(win32::MapPath(path));
  if (!file) return std::nullopt;
  PenMap pens = DefaultPens();
  // Counted by name, so that a line repeating a pen cannot stand in for
  // another pen's line.
  std::set<std::string> set;
  std::string line;
  while (std::getline(file, line)) {
    for (auto& [name, pen] : pens) {
      if (line.compare(0, name.size(), name) != 0) continue;
      line.erase(0, name.size());
      int numbers[3];
      if (!ReadPenNumbers(line, numbers)) continue;
      pen = {numbers[0], MakeStyleWord(numbers[1], numbers[2])};
      set.insert(name);
    }
    if (set.size() == pens.size()) return pens;
  }
  return std::nullopt;
}
