#pragma once
// Reads scheme text files ("colors.def", "*.scm"): one statement per line,
// "|" starting a comment line, keywords in any letter case, decimal numbers.
// Every "SCHEME" line starts a record; colour and layer lines fill the
// record begun last; "END" closes nothing; other keywords are ignored.
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "pages/colour/ColorScheme.h"

class ColorSchemeReader {
 public:
  // The reader takes a line in pieces of this many characters, the rest of
  // a longer line coming as a line of its own.
  static constexpr std::size_t kPieceLength = 254;

  enum class Statement { Scheme, ScreenColor, PrintColor, Layer, End, Other, EndOfFile };

  // False when the file cannot be opened for reading.
  bool Open(const std::string& path);
  // The kind of the next statement, and for a layer line its index (10..15);
  // the statement's other tokens wait for NextToken and RestOfLine.
  Statement ReadSchemeToken(int& layer);
  // The next token of the statement, or false when the line has no more.
  bool NextToken(std::string& token);
  // The text after the one separator that follows the keyword.
  std::string RestOfLine() const;
  int LineNumber() const { return lineNumber_; }

 private:
  bool NextPiece();

  std::ifstream in_;
  std::string physicalLine_;
  std::size_t pieceStart_ = 0;
  std::string piece_;  // the part of the line read at once, at most kPieceLength characters
  std::size_t position_ = 0;
  std::size_t keywordEnd_ = 0;
  int lineNumber_ = 0;
};

// How reading a scheme file ended.
struct SchemeFileResult {
  enum class Outcome { Read, NotOpened, Malformed };
  Outcome outcome = Outcome::Read;
  int line = 0;  // the malformed line
};

// Appends one record per "SCHEME" line to `schemes`. A file that cannot be
// opened, or a malformed line (a missing token, a palette index or first
// layer number outside 0..15, a colour or layer line before any "SCHEME"),
// shows a message box; a malformed line stops the reading, and the records
// read so far stay, the unfinished one included.
SchemeFileResult LoadColorSchemes(const std::string& path, std::vector<ColorScheme>& schemes);
