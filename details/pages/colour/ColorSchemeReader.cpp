/*
 * Parses scheme text files. ColorSchemeReader cuts each physical line into pieces of at most
 * kPieceLength characters, and ReadSchemeToken classifies the first token of each non-comment
 * piece. Apply then pulls the statement's remaining tokens with NextToken or RestOfLine and fills
 * the last record in the caller's vector. LoadColorSchemes runs this loop until the end of the
 * file, or stops at the first line Apply refuses and reports its line number.
 */
#include "pages/colour/ColorSchemeReader.h"

#include <kvn/CLongNumbers.h>
#include <win32/paths.h>

#include <array>
#include <cctype>
#include <ios>

#include "pages/colour/ColourFileMessage.h"
#include "resource.h"

namespace {

constexpr const char* kSeparators = " \t\r\n";

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool ColorSchemeReader::Open(const std::string& path) {
  in_.open(win32::MapPath(path), std::ios::binary);
  return in_.is_open();
}

bool ColorSchemeReader::NextPiece() {
  // Example: a 600-character line yields pieces at 0, 254 and 508. At 508, 508 + 254 is not below
  // 600, so the next physical line is read. A line of exactly 254 characters is one piece.
  if (pieceStart_ + kPieceLength < physicalLine_.size()) {
    pieceStart_ += kPieceLength;
  } else {
    if (!std::getline(in_, physicalLine_)) return false;
    ++lineNumber_;
    // Only a trailing carriage return is removed, so CRLF and LF files read the same in binary
    // mode.
    if (!physicalLine_.empty() && physicalLine_.back() == '\r') physicalLine_.pop_back();
    pieceStart_ = 0;
  }
  // Each new piece restarts tokenising at its beginning.
  piece_ = physicalLine_.substr(pieceStart_, kPieceLength);
  position_ = 0;
  return true;
}

bool ColorSchemeReader::NextToken(std::string& token) {
  std::size_t start = piece_.find_first_not_of(kSeparators, position_);
  if (start == std::string::npos) {
    position_ = piece_.size();
    return false;
  }
  std::size_t end = piece_.find_first_of(kSeparators, start);
  if (end == std::string::npos) end = piece_.size();
  token = piece_.substr(start, end - start);
  position_ = end;
  return true;
}

std::string ColorSchemeReader::RestOfLine() const {
  // keywordEnd_ is the index just after the keyword, so + 1 skips one separator. "SCHEME My set"
  // gives "My set", with inner and trailing spaces kept, and a bare "SCHEME" gives empty text.
  return keywordEnd_ + 1 < piece_.size() ? piece_.substr(keywordEnd_ + 1) : std::string();
}

ColorSchemeReader::Statement ColorSchemeReader::ReadSchemeToken(int& layer) {
  std::string keyword;
  do {
    if (!NextPiece()) return Statement::EndOfFile;
  } while (piece_.empty() || piece_.front() == '|' || !NextToken(keyword));
  keywordEnd_ = position_;
  // Keywords match in any letter case, so "scheme" counts as SCHEME.
  keyword = Upper(keyword);
  if (keyword == "SCHEME") return Statement::Scheme;
  if (keyword == "SCREEN_COLOR") return Statement::ScreenColor;
  if (keyword == "PRINT_COLOR") return Statement::PrintColor;
  if (keyword == "END") return Statement::End;
  // The layer keywords are compared through LayerKeyName, so they follow the table in
  // ColorScheme.cpp.
  for (int index = kFirstLayerIndex; index <= kLastLayerIndex; ++index) {
    if (keyword == LayerKeyName(index)) {
      layer = index;
      return Statement::Layer;
    }
  }
  return Statement::Other;
}

namespace {

bool IsPaletteIndex(int value) { return value >= 0 && value < kPaletteSize; }

// Fills `numbers` from the statement's next tokens; false when one is missing.
template <std::size_t Count>
bool ReadNumbers(ColorSchemeReader& reader, std::array<int, Count>& numbers) {
  for (int& number : numbers) {
    std::string token;
    if (!reader.NextToken(token)) return false;
    // Text after a number is ignored, and a token without digits gives whatever AtoiLong32 returns
    // for it.
    number = Kvn::AtoiLong32(token);
  }
  return true;
}

// One statement into the record begun last; false for a malformed line.
bool Apply(ColorSchemeReader& reader, ColorSchemeReader::Statement statement, int layer,
           std::vector<ColorScheme>& schemes, bool& hasScheme) {
  using Statement = ColorSchemeReader::Statement;
  switch (statement) {
    case Statement::Scheme:
      // The name may be empty, and records with the same name are all kept.
      schemes.emplace_back().name = reader.RestOfLine();
      hasScheme = true;
      return true;
    case Statement::ScreenColor:
    case Statement::PrintColor: {
      std::array<int, 2> entry{};
      // Nothing to fill before the first scheme.
      if (!hasScheme || !ReadNumbers(reader, entry) || !IsPaletteIndex(entry[0])) return false;
      auto& colors = statement == Statement::ScreenColor ? schemes.back().screenColors : schemes.back().printerColors;
      colors[static_cast<std::size_t>(entry[0])] = static_cast<COLORREF>(entry[1]);
      return true;
    }
    case Statement::Layer: {
      std::array<int, 3> values{};
      if (!hasScheme || !ReadNumbers(reader, values) || !IsPaletteIndex(values[0])) return false;
      // The three numbers go into the three rows of layerValues at column layer (10..15). Only the
      // first number is checked against 0..15.
      for (std::size_t i = 0; i < values.size(); ++i) schemes.back().layerValues[i][static_cast<std::size_t>(layer)] = values[i];
      return true;
    }
    case Statement::End: {
      std::string ignored;
      // This consumes the word after END, as in "END SCHEME"; its absence is not an error.
      reader.NextToken(ignored);
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

SchemeFileResult LoadColorSchemes(const std::string& path, std::vector<ColorScheme>& schemes) {
  ColorSchemeReader reader;
  if (!reader.Open(path)) {
    ShowColourFileMessage(IDS_SCHEME_FILE_UNREADABLE, path, 0);
    return {SchemeFileResult::Outcome::NotOpened, 0};
  }
  bool hasScheme = false;
  int layer = 0;
  for (auto statement = reader.ReadSchemeToken(layer); statement != ColorSchemeReader::Statement::EndOfFile;
       statement = reader.ReadSchemeToken(layer)) {
    if (!Apply(reader, statement, layer, schemes, hasScheme)) {
      ShowColourFileMessage(IDS_SCHEME_FILE_MALFORMED, path, reader.LineNumber());
      // Records already appended stay in schemes, including the one the bad line belonged to.
      return {SchemeFileResult::Outcome::Malformed, reader.LineNumber()};
    }
  }
  return {};
}
