/*
 * Parses the text of a Windows resource script into a ResourceSet of string tables, icons,
 * bitmaps, menus and dialogs. Lexer turns the text into tokens, and for the whole script it also
 * carries out #define, #undef, #line and the #if family against one shared Symbols table.
 * ScriptParser pulls tokens through peek and next and builds each resource. Numbers and styles are
 * read by ExpressionReader and #if conditions by ConditionReader; a #define's text is evaluated at
 * each use by a fresh Lexer over it. Any error throws ResourceScriptError naming file and line, so
 * no partial set is ever returned.
 */
#include "resource_script.h"

#include <win32/menu.h>
#include <win32/messages.h>
#include <win32/styles.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace win32::detail {
namespace {

// The Windows resource compiler's language when a script names none.
constexpr LANGID kDefaultLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
// Ids above this fail in checkedId; for example 65536 gives "resource id 65536 out of range".
constexpr DWORD kMaxResourceId = 0xFFFF;
// Bounds the chain of definitions evaluated inside one another, so "#define A B" with "#define B
// A" fails after 32 levels instead of recursing without end.
constexpr int kMaxDefinitionDepth = 32;
// Skipped by scan wherever it occurs between tokens, not only at the start of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// ASCII-only folding; texts of different length never match, since std::equal is given both ends.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// A newline is not blank: scan counts it for line numbers, and it ends a directive or // comment.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Names a script may use without defining them, which the Windows resource
// compiler gets from the platform headers: styles, languages, command ids.
const std::unordered_map<std::string_view, DWORD>& BuiltInSymbols() {
// Each constant the style list supplies becomes an entry pairing its own spelling with its value;
// the macro's second argument goes unused.
#define KV_STYLE_ENTRY(name, value) {#name, name},
  // A function-local static, built once on first use.
  static const std::unordered_map<std::string_view, DWORD> symbols = {
      KV_WIN32_STYLE_CONSTANTS(KV_STYLE_ENTRY)  //
      {"LANG_NEUTRAL", LANG_NEUTRAL},
      {"LANG_ENGLISH", LANG_ENGLISH},
      {"LANG_JAPANESE", LANG_JAPANESE},
      {"SUBLANG_NEUTRAL", SUBLANG_NEUTRAL},
      {"SUBLANG_DEFAULT", SUBLANG_DEFAULT},
      {"SUBLANG_ENGLISH_US", SUBLANG_ENGLISH_US},
      {"IDOK", IDOK},
      {"IDCANCEL", IDCANCEL},
      {"IDABORT", IDABORT},
      {"IDRETRY", IDRETRY},
      {"IDIGNORE", IDIGNORE},
      {"IDYES", IDYES},
      {"IDNO", IDNO},
      {"IDHELP", IDHELP},
      {"ID_HELP", ID_HELP},
      {"IDC_STATIC", 0xFFFFFFFFu},  // -1
  };
#undef KV_STYLE_ENTRY
  return symbols;
}

struct Location {
  std::string file;
  int line = 1;
};

// Every error goes through here; a message reads like "app.rc:12: unterminated string", with the
// location of the token or directive at fault.
[[noreturn]] void Fail(const Location& at, const std::string& message) {
  throw ResourceScriptError(at.file + ":" + std::to_string(at.line) + ": " + message);
}

enum class TokenKind { End, Name, Number, String, Punct };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // the name, the string's content or the punctuation
  DWORD number = 0;
  Location where;

  // Only punctuation matches, so a string token "{" never counts as BEGIN.
  bool is(std::string_view punct) const { return kind == TokenKind::Punct && text == punct; }
  bool isKeyword(std::string_view word) const { return kind == TokenKind::Name && EqualsIgnoreCase(text, word); }
  bool isBegin() const { return isKeyword("BEGIN") || is("{"); }
  bool isEnd() const { return isKeyword("END") || is("}"); }
  std::string describe() const { return kind == TokenKind::End ? "end of script" : "'" + text + "'"; }
};

// The #define'd names of one script.
class Symbols {
 public:
  // A second #define of a name replaces the first without complaint.
  void define(std::string name, std::string text) { definitions_[std::move(name)] = std::move(text); }
  void undefine(const std::string& name) { definitions_.erase(name); }
  const std::string* definition(const std::string& name) const {
    const auto found = definitions_.find(name);
    return found == definitions_.end() ? nullptr : &found->second;
  }
  std::optional<DWORD> builtIn(const std::string& name) const {
    const auto found = BuiltInSymbols().find(name);
    return found == BuiltInSymbols().end() ? std::nullopt : std::optional<DWORD>(found->second);
  }

 private:
  // Holds the raw text of each definition, evaluated only at each use, so "#define A B" before
  // "#define B 3" still makes A evaluate to 3.
  std::map<std::string, std::string> definitions_;
};

// Splits script text into tokens. The lexer of a whole script also carries
// out the preprocessor directives; one over the text of a definition does not.
class Lexer {
 public:
  // Directives are null for the lexer of a definition, condition or #line, so a '#' there is plain
  // punctuation.
  Lexer(std::string_view text, Location start, Symbols* directives)
      : text_(text), where_(std::move(start)), symbols_(directives) {}

  // One token of lookahead, scanned lazily; directives are therefore carried out only as the
  // parser reaches the tokens after them.
  const Token& peek() {
    if (!ahead_) ahead_ = scan();
    return *ahead_;
  }
  Token next() {
    Token token = peek();
    ahead_.reset();
    return token;
  }
  bool accept(std::string_view punct) {
    if (!peek().is(punct)) return false;
    next();
    return true;
  }
  bool acceptKeyword(std::string_view word) {
    if (!peek().isKeyword(word)) return false;
    next();
    return true;
  }
  // The error points at the offending token, which stays unread.
  void expect(std::string_view punct) {
    if (!accept(punct)) Fail(peek().where, "expected '" + std::string(punct) + "', found " + peek().describe());
  }

 private:
  // One entry for each open #if. outerActive keeps a nested #if inside a skipped region inactive
  // whatever its condition, taken lets only the first true branch run, and seenElse rejects any
  // #elif or #else after #else.
  struct Conditional {
    bool outerActive;
    bool taken;  // some branch so far was chosen
    bool active;
    bool seenElse;
    Location where;
  };

  Token scan();
  Token token();
  std::string stringBody();
  DWORD numberValue();
  bool startsWith(std::string_view prefix) const { return text_.substr(pos_).starts_with(prefix); }
  void skipLine();
  void skipBlockComment();
  // Since each entry already folds in outerActive, the innermost conditional alone decides.
  bool active() const { return conditionals_.empty() || conditionals_.back().active; }

  void directive();
  std::string directiveLine();
  void define(std::string_view rest, const Location& at);
  void conditional(const std::string& name, std::string_view rest, const Location& at);
  bool condition(std::string_view expression, const Location& at);
  void lineDirective(std::string_view rest, const Location& at);

  // A view, not a copy: the text must outlive the lexer.
  std::string_view text_;
  std::size_t pos_ = 0;
  Location where_;
  Symbols* symbols_;
  // True until the first token of a line, so "#" after blanks or a block comment still starts a
  // directive, but "#" after a token does not.
  bool lineStart_ = true;
  std::vector<Conditional> conditionals_;
  std::optional<Token> ahead_;
};

// Skips leading blanks, takes the longest run of name characters and leaves the rest in text; "
// define X 1" gives "define" and leaves " X 1". It returns empty when no name character comes
// first.
std::string TakeName(std::string_view& text) {
  text = TrimBlanks(text);
  std::size_t length = 0;
  while (length < text.size() && IsNameChar(text[length])) ++length;
  std::string name(text.substr(0, length));
  text.remove_prefix(length);
  return name;
}

// Evaluates the text of a #define where `use` names it, with a reader of the
// caller's kind one level deeper.
template <typename Reader>
auto EvaluateDefinition(const std::string& text, const Token& use, const Symbols& symbols, int depth) {
  // Reader is ExpressionReader or ConditionReader, so a definition used in an expression is read
  // as one and used in a condition as the other. Its lexer reports errors at the use, and the
  // whole text must be one expression: "#define X 1 2" fails as not a number.
  if (depth >= kMaxDefinitionDepth) Fail(use.where, "definition of " + use.text + " nests too deeply");
  Lexer lexer(text, use.where, nullptr);
  Reader reader(lexer, symbols, depth + 1);
  const auto value = reader.evaluate();
  if (lexer.peek().kind != TokenKind::End) Fail(use.where, "definition of " + use.text + " is not a number");
  return value;
}

// A style expression as a function of a control's default style: as in the
// Windows resource compiler, "A | NOT B" adds A to the default, then clears B.
struct StyleValue {
  // Bits to turn on and a mask of bits to keep from the base. For base 5, "2 | NOT 4" gives set 2
  // and keep ~4, so applyTo yields (5 & ~4) | 2 = 3.
  DWORD set = 0;
  DWORD keep = 0xFFFFFFFFu;
  DWORD applyTo(DWORD base) const { return (base & keep) | set; }
};

// Numeric expressions: | & + - ~ NOT, parentheses, numbers and symbols.
class ExpressionReader {
 public:
  // depth counts how many definitions deep this reader is, checked against kMaxDefinitionDepth.
  ExpressionReader(Lexer& lexer, const Symbols& symbols, int depth = 0)
      : lexer_(lexer), symbols_(symbols), depth_(depth) {}

  // Only the set bits count in a plain value, so "NOT 4" alone evaluates to 0.
  DWORD evaluate() { return style().set; }

  // | binds loosest, then &, then + and -, then unary operators. NOT takes a whole conjunction, so
  // "NOT A & B" clears A & B; it also clears those bits from earlier terms, while a later plain
  // term sets them again.
  StyleValue style() {
    StyleValue result;
    do {
      if (lexer_.acceptKeyword("NOT")) {
        const DWORD bits = conjunction();
        result.keep &= ~bits;
        result.set &= ~bits;
      } else {
        result.set |= conjunction();
      }
    } while (lexer_.accept("|"));
    return result;
  }

  // The value of a number or symbol token already taken from the lexer.
  DWORD operand(const Token& token) const {
    // A script's own #define wins over a built-in of the same name. A name that is neither fails
    // here, unlike in a condition.
    if (token.kind == TokenKind::Number) return token.number;
    if (token.kind != TokenKind::Name) Fail(token.where, "expected a number, found " + token.describe());
    if (const std::string* text = symbols_.definition(token.text))
      return EvaluateDefinition<ExpressionReader>(*text, token, symbols_, depth_);
    if (const auto value = symbols_.builtIn(token.text)) return *value;
    Fail(token.where, "unknown symbol " + token.text);
  }

 private:
  DWORD conjunction() {
    DWORD value = sum();
    while (lexer_.accept("&")) value &= sum();
    return value;
  }
  // Left to right in 32-bit unsigned arithmetic, so "0 - 1" wraps to 0xFFFFFFFF.
  DWORD sum() {
    DWORD value = unary();
    for (;;) {
      if (lexer_.accept("+"))
        value += unary();
      else if (lexer_.accept("-"))
        value -= unary();
      else
        return value;
    }
  }
  DWORD unary() {
    // Negation wraps too: "-1" gives 0xFFFFFFFF, the value IDC_STATIC has.
    if (lexer_.accept("-")) return 0u - unary();
    if (lexer_.accept("~")) return ~unary();
    if (lexer_.accept("(")) {
      // A parenthesised style keeps only its set bits; any NOT inside cannot clear the base.
      const DWORD value = evaluate();
      lexer_.expect(")");
      return value;
    }
    return operand(lexer_.next());
  }

  Lexer& lexer_;
  const Symbols& symbols_;
  int depth_;
};

// Conditions of #if and #elif, where an unknown name counts as 0.
class ConditionReader {
 public:
  // Values are signed long long here, so "-1 < 0" holds. There is no + or bitwise operator in a
  // condition, and a name neither defined nor built in counts as 0.
  ConditionReader(Lexer& lexer, const Symbols& symbols, int depth = 0)
      : lexer_(lexer), symbols_(symbols), depth_(depth) {}

  long long evaluate() {
    // conjunction() is written first so the right side is always parsed; with value first, a true
    // left side would skip the parse and leave its tokens unread.
    long long value = conjunction();
    while (lexer_.accept("||")) value = conjunction() || value;
    return value;
  }

 private:
  long long conjunction() {
    // The same order for &&, so that a false left side still consumes the right.
    long long value = comparison();
    while (lexer_.accept("&&")) value = comparison() && value;
    return value;
  }
  // At most one comparison: "1 < 2 < 3" leaves "< 3" unread, and condition then fails.
  long long comparison() {
    const long long left = unary();
    if (lexer_.accept("==")) return left == unary();
    if (lexer_.accept("!=")) return left != unary();
    if (lexer_.accept("<=")) return left <= unary();
    if (lexer_.accept(">=")) return left >= unary();
    if (lexer_.accept("<")) return left < unary();
    if (lexer_.accept(">")) return left > unary();
    return left;
  }
  long long unary() {
    if (lexer_.accept("!")) return !unary();
    if (lexer_.accept("-")) return -unary();
    if (lexer_.accept("(")) {
      const long long value = evaluate();
      lexer_.expect(")");
      return value;
    }
    const Token token = lexer_.next();
    if (token.kind == TokenKind::Number) return token.number;
    // Matched case-insensitively, before any #define of that name is looked up.
    if (token.isKeyword("defined")) return isDefined();
    if (token.kind != TokenKind::Name) Fail(token.where, "bad condition at " + token.describe());
    // A definition with an empty body, as in "#define DEBUG", counts as 0 instead of failing to
    // parse.
    if (const std::string* text = symbols_.definition(token.text))
      return TrimBlanks(*text).empty() ? 0 : EvaluateDefinition<ConditionReader>(*text, token, symbols_, depth_);
    return symbols_.builtIn(token.text).value_or(0);
  }
  // Takes "defined X" or "defined(X)". Only #define'd names count, so "defined IDOK" is 0 unless
  // the script defines it.
  bool isDefined() {
    const bool parenthesised = lexer_.accept("(");
    const Token name = lexer_.next();
    if (name.kind != TokenKind::Name) Fail(name.where, "expected a name after defined");
    if (parenthesised) lexer_.expect(")");
    return symbols_.definition(name.text) != nullptr;
  }

  Lexer& lexer_;
  const Symbols& symbols_;
  int depth_;
};

// Loops past newlines, blanks, byte order marks, directives and comments until a token or the end.
Token Lexer::scan() {
  for (;;) {
    if (pos_ >= text_.size()) {
      // The end of text inside an #if fails, reported at that #if.
      if (!conditionals_.empty()) Fail(conditionals_.back().where, "#if without #endif");
      return Token{TokenKind::End, "", 0, where_};
    }
    const char c = text_[pos_];
    if (c == '\n') {
      ++where_.line;
      ++pos_;
      lineStart_ = true;
    } else if (IsBlank(c)) {
      ++pos_;
    } else if (startsWith(kByteOrderMark)) {
      pos_ += kByteOrderMark.size();
    } else if (c == '#' && lineStart_ && symbols_ != nullptr) {
      directive();
    } else if (!active() || startsWith("//")) {
      skipLine();
    } else if (startsWith("/*")) {
      skipBlockComment();
    } else {
      lineStart_ = false;
      return token();
    }
  }
}

Token Lexer::token() {
  Token token;
  token.where = where_;
  const char c = text_[pos_];
  // An L prefix is tested before names and then dropped, so wide strings read as narrow ones.
  if (c == '"' || (c == 'L' && startsWith("L\""))) {
    if (c == 'L') ++pos_;
    token.kind = TokenKind::String;
    token.text = stringBody();
  } else if (IsDigit(c)) {
    token.kind = TokenKind::Number;
    const std::size_t start = pos_;
    token.number = numberValue();
    token.text = std::string(text_.substr(start, pos_ - start));
  } else if (IsNameStart(c)) {
    token.kind = TokenKind::Name;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    token.text = std::string(text_.substr(start, pos_ - start));
  } else {
    token.kind = TokenKind::Punct;
    // Two-character operators are matched first; any other byte, non-ASCII included, becomes a
    // one-character punct token.
    static constexpr std::string_view kPairs[] = {"||", "&&", "==", "!=", "<=", ">="};
    const auto pair = std::find_if(std::begin(kPairs), std::end(kPairs), [&](std::string_view p) { return startsWith(p); });
    const std::size_t length = pair != std::end(kPairs) ? 2 : 1;
    token.text = std::string(text_.substr(pos_, length));
    pos_ += length;
  }
  return token;
}

// Reads a string after its opening quote. A doubled quote stands for one
// quote; bytes other than the escapes are kept as they are, so UTF-8 text
// comes through unchanged.
std::string Lexer::stringBody() {
  // Steps over the opening quote.
  ++pos_;
  std::string text;
  for (;;) {
    // Strings cannot span lines.
    if (pos_ >= text_.size() || text_[pos_] == '\n') Fail(where_, "unterminated string");
    const char c = text_[pos_++];
    if (c == '"') {
      if (pos_ < text_.size() && text_[pos_] == '"') {
        text += '"';
        ++pos_;
        continue;
      }
      return text;
    }
    if (c == '\\' && pos_ < text_.size()) {
      // Pairs of escape letter and its result: a letter sits at an even index and its result right
      // after it, so "\n" finds index 0 and appends index 1, a newline.
      static constexpr std::string_view kEscapes = "n\nt\tr\ra\a\\\\\"\"";
      const std::size_t escape = kEscapes.find(text_[pos_]);
      // A match at an odd index is a result, not a letter: a tab after a backslash finds index 3
      // and is rejected. Unknown escapes such as "\q" keep the backslash, and the next character
      // is read as usual.
      if (escape != std::string_view::npos && escape % 2 == 0) {
        text += kEscapes[escape + 1];
        ++pos_;
        continue;
      }
    }
    text += c;
  }
}

DWORD Lexer::numberValue() {
  const Location at = where_;
  unsigned base = 10;
  // Only "0x" or "0X" switches base; a leading 0 is decimal, so "010" is 10.
  if (startsWith("0x") || startsWith("0X")) {
    base = 16;
    pos_ += 2;
  }
  std::uint64_t value = 0;
  bool anyDigit = false;
  for (; pos_ < text_.size(); ++pos_) {
    const char c = text_[pos_];
    unsigned digit;
    if (IsDigit(c))
      digit = static_cast<unsigned>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = static_cast<unsigned>(c - 'A' + 10);
    else
      break;
    // Accumulating in 64 bits lets the overflow check run before any wrap; even 0xFFFFFFFF * 16 +
    // 15 fits.
    value = value * base + digit;
    if (value > 0xFFFFFFFFu) Fail(at, "number too large");
    anyDigit = true;
  }
  while (pos_ < text_.size() && std::string_view("lLuU").find(text_[pos_]) != std::string_view::npos) ++pos_;
  // After any run of L and U suffixes, a number with no digits, such as "0x", or one glued to a
  // name, such as "12ab", fails at its start.
  if (!anyDigit || (pos_ < text_.size() && IsNameChar(text_[pos_]))) Fail(at, "bad number");
  return static_cast<DWORD>(value);
}

void Lexer::skipLine() {
  while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
}

void Lexer::skipBlockComment() {
  const Location at = where_;
  const std::size_t end = text_.find("*/", pos_ + 2);
  if (end == std::string_view::npos) Fail(at, "unterminated comment");
  // Newlines inside the comment still count toward later line numbers.
  where_.line += static_cast<int>(std::count(text_.begin() + pos_, text_.begin() + end, '\n'));
  pos_ = end + 2;
}

// The rest of a directive line after '#', continuation lines joined.
std::string Lexer::directiveLine() {
  ++pos_;
  std::string line;
  while (pos_ < text_.size() && text_[pos_] != '\n') {
    const std::size_t newline = text_[pos_] == '\\' ? text_.find('\n', pos_) : std::string_view::npos;
    // A backslash with only blanks after it up to the newline joins the next line with a space and
    // counts that line. Any other backslash is kept.
    if (newline != std::string_view::npos && TrimBlanks(text_.substr(pos_ + 1, newline - pos_ - 1)).empty()) {
      pos_ = newline + 1;
      ++where_.line;
      line += ' ';
    } else {
      line += text_[pos_++];
    }
  }
  return line;
}

void Lexer::directive() {
  const Location at = where_;
  const std::string line = directiveLine();
  std::string_view rest = line;
  const std::string name = TakeName(rest);
  // The #if family is handled even in skipped regions, so nesting stays tracked. Other directives
  // apply only where active, and unknown ones such as #include are ignored.
  if (name == "if" || name == "ifdef" || name == "ifndef" || name == "elif" || name == "else" || name == "endif") {
    conditional(name, rest, at);
  } else if (!active()) {
    return;
  } else if (name == "define") {
    define(rest, at);
  } else if (name == "undef") {
    symbols_->undefine(TakeName(rest));
  } else if (name == "line") {
    lineDirective(rest, at);
  }
  // #include, #pragma and the like have no bearing on the resources.
}

void Lexer::define(std::string_view rest, const Location& at) {
  std::string name = TakeName(rest);
  if (name.empty()) Fail(at, "#define without a name");
  // Only a "(" directly after the name marks a function-like macro: "#define F(x) 1" is ignored,
  // but "#define F (x)" defines F as "(x)".
  if (rest.starts_with("(")) return;  // function-like macros play no part in resources
  symbols_->define(std::move(name), std::string(TrimBlanks(rest)));
}

void Lexer::conditional(const std::string& name, std::string_view rest, const Location& at) {
  if (name == "if" || name == "ifdef" || name == "ifndef") {
    const bool outer = active();
    bool chosen = false;
    // Inside an inactive region nothing is evaluated and the new branch can never turn active. For
    // #ifdef and #ifndef, the branch runs when definedness matches the directive.
    if (outer && name == "if")
      chosen = condition(rest, at);
    else if (outer)
      chosen = (symbols_->definition(TakeName(rest)) != nullptr) == (name == "ifdef");
    conditionals_.push_back({outer, chosen, chosen, false, at});
    return;
  }
  if (conditionals_.empty()) Fail(at, "#" + name + " without #if");
  Conditional& current = conditionals_.back();
  if (name == "endif") {
    conditionals_.pop_back();
    return;
  }
  if (current.seenElse) Fail(at, "#" + name + " after #else");
  // "#if 0 / #elif 1 / #else" makes the #elif active and the #else inactive, since taken is then
  // set. The && chain evaluates an #elif's condition only when no earlier branch was taken.
  current.active = current.outerActive && !current.taken && (name == "else" || condition(rest, at));
  current.taken = current.taken || current.active;
  current.seenElse = name == "else";
}

// A fresh lexer without directives reads the directive's text, which must be used up whole.
bool Lexer::condition(std::string_view expression, const Location& at) {
  Lexer lexer(expression, at, nullptr);
  const long long value = ConditionReader(lexer, *symbols_).evaluate();
  if (lexer.peek().kind != TokenKind::End) Fail(at, "bad condition at " + lexer.peek().describe());
  return value != 0;
}

void Lexer::lineDirective(std::string_view rest, const Location& at) {
  Lexer lexer(rest, at, nullptr);
  const Token line = lexer.next();
  if (line.kind != TokenKind::Number || line.number == 0) Fail(at, "bad #line");
  if (lexer.peek().kind == TokenKind::String) where_.file = lexer.next().text;
  where_.line = static_cast<int>(line.number) - 1;  // the directive's own newline follows
}

// A control statement of a dialog: its keyword, window class, default style
// and whether it has a text and whether its size may be left out.
struct ControlKind {
  // Matched case-insensitively by controlKind. hasText is false only for EDITTEXT, COMBOBOX and
  // LISTBOX, and ICON alone may leave out its size.
  std::string_view keyword;
  const char* windowClass;
  DWORD defaultStyle;
  bool hasText;
  bool sizeOptional;
};

constexpr ControlKind kControlKinds[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP, true, false},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP, true, false},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true, false},
    {"ICON", "Static", SS_ICON, true, true},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true, false},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true, false},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true, false},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true, false},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON | WS_TABSTOP, true, false},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON | WS_TABSTOP, true, false},
    {"GROUPBOX", "Button", BS_GROUPBOX, true, false},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false, false},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false, false},
    {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false, false},
};

// Every control is a visible child unless its style says NOT WS_VISIBLE.
constexpr DWORD kControlBaseStyle = WS_CHILD | WS_VISIBLE;
// A dialog without a STYLE statement.
constexpr DWORD kDialogDefaultStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;

// The window classes the resource compiler knows by name, in their usual
// spelling; a CONTROL statement may write them in any case.
constexpr std::string_view kPredefinedClasses[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};

// Accepted in any number and order before a resource's data, and discarded.
constexpr std::string_view kMemoryFlags[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                             "PURE",    "IMPURE",     "SHARED", "NONSHARED"};

class ScriptParser {
 public:
  // The lexer is given &symbols_, so it carries out directives. files_ is held by reference and
  // must outlive the parser.
  ScriptParser(std::string_view text, const std::string& fileName, const EmbeddedFiles& files)
      : lexer_(text, Location{fileName, 1}, &symbols_), files_(files) {}

  // Top-level LANGUAGE sets language_ for every later resource, until the next one.
  ResourceSet parse() {
    while (lexer_.peek().kind != TokenKind::End) {
      if (lexer_.acceptKeyword("LANGUAGE"))
        language_ = languageStatement();
      else if (lexer_.acceptKeyword("STRINGTABLE"))
        stringTable();
      else
        resource();
    }
    return std::move(resources_);
  }

 private:
  // A fresh reader for each value at depth 0; NOT terms add nothing to a plain value.
  DWORD value() { return ExpressionReader(lexer_, symbols_).evaluate(); }
  // The DWORD converts back to int, so "-5" (0xFFFFFFFB) gives -5.
  int coordinate() { return static_cast<int>(value()); }
  StyleValue style() { return ExpressionReader(lexer_, symbols_).style(); }

  std::string string() {
    const Token token = lexer_.next();
    if (token.kind != TokenKind::String) Fail(token.where, "expected a string, found " + token.describe());
    return token.text;
  }

  LANGID languageStatement() {
    const Location at = lexer_.peek().where;
    const DWORD primary = value();
    lexer_.expect(",");
    const DWORD sub = value();
    // The limits match MAKELANGID's 10 bits of primary and 6 bits of sub-language; larger values
    // fail.
    if (primary > 0x3FF || sub > 0x3F) Fail(at, "bad language");
    return MAKELANGID(static_cast<WORD>(primary), static_cast<WORD>(sub));
  }

  void skipMemoryFlags() {
    while (std::any_of(std::begin(kMemoryFlags), std::end(kMemoryFlags),
                       [&](std::string_view flag) { return lexer_.peek().isKeyword(flag); }))
      lexer_.next();
  }

  // Takes the END of a block; fails at the end of the script.
  bool acceptEnd() {
    // At the end of text the lexer keeps returning End, so failing here stops every block loop
    // that would otherwise spin forever.
    if (lexer_.peek().kind == TokenKind::End) Fail(lexer_.peek().where, "missing END");
    if (!lexer_.peek().isEnd()) return false;
    lexer_.next();
    return true;
  }

  void expectBegin() {
    const Token token = lexer_.next();
    if (!token.isBegin()) Fail(token.where, "expected BEGIN, found " + token.describe());
  }

  void skipBlock() {
    expectBegin();
    // Counts nested BEGIN/END pairs, braces included, discarding every token between them.
    for (int depth = 1; depth > 0;) {
      if (acceptEnd()) {
        --depth;
      } else if (lexer_.next().isBegin()) {
        ++depth;
      }
    }
  }

  // The id of a resource statement, whose name is a single number or symbol.
  UINT resourceId(const Token& name) {
    // Only the one name token is used, through operand, so a #define'd symbol works but a text
    // name fails.
    if (name.kind == TokenKind::String) Fail(name.where, "resources named by text are not supported");
    return checkedId(ExpressionReader(lexer_, symbols_).operand(name), name.where);
  }

  static UINT checkedId(DWORD id, const Location& at) {
    if (id > kMaxResourceId) Fail(at, "resource id " + std::to_string(id) + " out of range");
    return id;
  }

  // Resources are keyed by id and language, so one id may appear once per language; a second with
  // the same pair fails as e.g. "duplicate dialog 101".
  template <typename T>
  void add(std::map<ResourceKey, T>& table, ResourceKey key, T resource, const Location& at, const char* kind) {
    if (!table.emplace(key, std::move(resource)).second)
      Fail(at, std::string("duplicate ") + kind + " " + std::to_string(key.id));
  }

  void stringTable() {
    skipMemoryFlags();
    // A LANGUAGE option here applies to this table only; CHARACTERISTICS and VERSION are read and
    // dropped.
    LANGID language = language_;
    for (;;) {
      if (lexer_.acceptKeyword("LANGUAGE"))
        language = languageStatement();
      else if (lexer_.acceptKeyword("CHARACTERISTICS") || lexer_.acceptKeyword("VERSION"))
        value();
      else
        break;
    }
    expectBegin();
    while (!acceptEnd()) {
      const Location at = lexer_.peek().where;
      const UINT id = checkedId(value(), at);
      // The comma between id and text is optional.
      lexer_.accept(",");
      add(resources_.strings, {id, language}, string(), at, "string");
    }
  }

  void resource() {
    const Token name = lexer_.next();
    if (name.kind != TokenKind::Name && name.kind != TokenKind::Number && name.kind != TokenKind::String)
      Fail(name.where, "unexpected " + name.describe());
    // Only ICON, BITMAP, DIALOG, DIALOGEX and MENU are built; other name or number types are
    // skipped, and their name is never checked.
    const Token type = lexer_.next();
    if (type.isKeyword("ICON"))
      fileResource(resources_.icons, resourceId(name), name.where, "icon");
    else if (type.isKeyword("BITMAP"))
      bitmap(resourceId(name), name.where);
    else if (type.isKeyword("DIALOG") || type.isKeyword("DIALOGEX"))
      dialog(resourceId(name), name.where);
    else if (type.isKeyword("MENU"))
      menu(resourceId(name), name.where);
    else if (type.kind == TokenKind::Name || type.kind == TokenKind::Number)
      skipResource(type);
    else
      Fail(type.where, "expected a resource type, found " + type.describe());
  }

  void fileResource(std::map<ResourceKey, FileResource>& table, UINT id, const Location& at, const char* kind) {
    skipMemoryFlags();
    // Only the file's name is stored; the file is not read here.
    add(table, {id, language_}, FileResource{id, language_, string()}, at, kind);
  }

  void bitmap(UINT id, const Location& at) {
    skipMemoryFlags();
    BitmapResource bitmap{id, language_, string(), 0, 0, {}};
    const auto file = files_.find(bitmap.file);
    // A bitmap's file must be among the embedded files under the name written in the script, and
    // is decoded now, while parsing.
    if (file == files_.end()) Fail(at, "the file " + bitmap.file + " of bitmap " + std::to_string(id) + " is not embedded");
    if (!DecodeBitmapFile(file->second, bitmap))
      Fail(at, "the file " + bitmap.file + " is no uncompressed 24- or 32-bit bitmap");
    add(resources_.bitmaps, {id, language_}, std::move(bitmap), at, "bitmap");
  }

  // Resources of other kinds either name a file on their own line or carry
  // their data in a BEGIN ... END block after their options.
  void skipResource(const Token& type) {
    skipMemoryFlags();
    // A lone string is the resource's file; otherwise every option token up to BEGIN is skipped,
    // then the block.
    if (lexer_.peek().kind == TokenKind::String) {
      lexer_.next();
      return;
    }
    while (!lexer_.peek().isBegin()) {
      if (lexer_.peek().kind == TokenKind::End) Fail(type.where, type.text + " resource without BEGIN");
      lexer_.next();
    }
    skipBlock();
  }

  // MENU: optional LANGUAGE, CHARACTERISTICS and VERSION, then the items.
  void menu(UINT id, const Location& at) {
    skipMemoryFlags();
    // A LANGUAGE option inside the menu replaces language_ and keys this menu under it.
    MenuResource menu{id, language_, {}};
    for (;;) {
      if (lexer_.acceptKeyword("LANGUAGE"))
        menu.language = languageStatement();
      else if (lexer_.acceptKeyword("CHARACTERISTICS") || lexer_.acceptKeyword("VERSION"))
        value();
      else
        break;
    }
    menu.items = menuItems();
    add(resources_.menus, {id, menu.language}, std::move(menu), at, "menu");
  }

  // BEGIN { MENUITEM "text", id [, option...] | MENUITEM SEPARATOR |
  //         POPUP "text" [, option...] BEGIN ... END } END
  std::vector<MenuItemTemplate> menuItems() {
    // Called again for each POPUP, so items nest to any depth.
    expectBegin();
    std::vector<MenuItemTemplate> items;
    while (!acceptEnd()) {
      const Token keyword = lexer_.next();
      MenuItemTemplate item;
      if (keyword.isKeyword("MENUITEM")) {
        if (lexer_.acceptKeyword("SEPARATOR")) {
          // A separator has no text or id.
          item.flags = MF_SEPARATOR;
        } else {
          item.text = string();
          lexer_.expect(",");
          // Checked like a resource id, reported at the MENUITEM keyword.
          item.id = checkedId(value(), keyword.where);
          item.flags = menuOptions();
        }
      } else if (keyword.isKeyword("POPUP")) {
        item.text = string();
        // A POPUP has no id; its flags and the items of its own block follow its text.
        item.flags = MF_POPUP | menuOptions();
        item.items = menuItems();
      } else {
        Fail(keyword.where, "unexpected " + keyword.describe() + " in menu");
      }
      items.push_back(std::move(item));
    }
    return items;
  }

  UINT menuOptions() {
    // MENUBREAK, MENUBARBREAK and HELP are accepted but add no flag; INACTIVE maps to MF_DISABLED.
    static constexpr std::pair<std::string_view, UINT> kOptions[] = {
        {"GRAYED", MF_GRAYED},   {"INACTIVE", MF_DISABLED}, {"CHECKED", MF_CHECKED},
        {"MENUBREAK", 0},        {"MENUBARBREAK", 0},       {"HELP", 0}};
    UINT flags = 0;
    while (lexer_.accept(",")) {
      const Token option = lexer_.next();
      const auto known = std::find_if(std::begin(kOptions), std::end(kOptions),
                                      [&](const auto& entry) { return option.isKeyword(entry.first); });
      if (known == std::end(kOptions)) Fail(option.where, "unknown menu option " + option.describe());
      flags |= known->second;
    }
    return flags;
  }

  void dialog(UINT id, const Location& at) {
    skipMemoryFlags();
    DialogTemplate dialog;
    dialog.id = id;
    dialog.language = language_;
    dialog.style = kDialogDefaultStyle;
    dialog.x = coordinate();
    lexer_.expect(",");
    dialog.y = coordinate();
    lexer_.expect(",");
    dialog.cx = coordinate();
    lexer_.expect(",");
    dialog.cy = coordinate();
    // The optional fifth number, a help id, is read and dropped.
    if (lexer_.accept(",")) value();  // help id
    dialogOptions(dialog);
    expectBegin();
    while (!acceptEnd()) dialog.items.push_back(control());
    add(resources_.dialogs, {id, dialog.language}, std::move(dialog), at, "dialog");
  }

  void dialogOptions(DialogTemplate& dialog) {
    // At the end of text next returns End, which matches no option and fails, so the loop cannot
    // spin.
    while (!lexer_.peek().isBegin()) {
      const Token option = lexer_.next();
      if (option.isKeyword("STYLE")) {
        // STYLE replaces the default outright: applied to 0, its NOT terms clear nothing and only
        // set bits remain.
        dialog.style = style().applyTo(0);
      } else if (option.isKeyword("EXSTYLE")) {
        dialog.exStyle = style().applyTo(0);
      } else if (option.isKeyword("CAPTION")) {
        dialog.caption = string();
      } else if (option.isKeyword("FONT")) {
        dialog.fontSize = coordinate();
        lexer_.expect(",");
        dialog.fontFace = string();
        // Up to three more numbers after the face are read and dropped.
        for (int extra = 0; extra < 3 && lexer_.accept(","); ++extra) value();  // weight, italic, charset
      } else if (option.isKeyword("LANGUAGE")) {
        dialog.language = languageStatement();
      } else if (option.isKeyword("CHARACTERISTICS") || option.isKeyword("VERSION")) {
        value();
      } else if (option.isKeyword("MENU") || option.isKeyword("CLASS")) {
        // A menu or class name is checked for kind and discarded.
        const Token name = lexer_.next();
        if (name.kind != TokenKind::Name && name.kind != TokenKind::Number && name.kind != TokenKind::String)
          Fail(name.where, "expected a name, found " + name.describe());
      } else {
        Fail(option.where, "unexpected " + option.describe() + " in dialog");
      }
    }
    // The resource compiler marks a template that carries a font.
    if (!dialog.fontFace.empty()) dialog.style |= DS_SETFONT;
  }

  DialogItemTemplate control() {
    const Token keyword = lexer_.next();
    // CONTROL takes its class in the statement; any other keyword must be a short form in
    // kControlKinds, or it fails as unknown.
    DialogItemTemplate item =
        keyword.isKeyword("CONTROL") ? genericControl() : shortFormControl(controlKind(keyword));
    // Creation data of a DIALOGEX control is of no use here.
    if (lexer_.peek().isBegin()) skipBlock();
    return item;
  }

  static const ControlKind& controlKind(const Token& keyword) {
    const auto kind = std::find_if(std::begin(kControlKinds), std::end(kControlKinds),
                                   [&](const ControlKind& k) { return keyword.isKeyword(k.keyword); });
    if (kind == std::end(kControlKinds)) Fail(keyword.where, "unknown control " + keyword.describe());
    return *kind;
  }

  // CONTROL text, id, class, style, x, y, cx, cy [, exstyle [, help id]]
  DialogItemTemplate genericControl() {
    DialogItemTemplate item;
    item.text = controlText();
    lexer_.expect(",");
    // An id is a plain int and not range-checked, so IDC_STATIC's 0xFFFFFFFF becomes -1.
    item.id = coordinate();
    lexer_.expect(",");
    item.windowClass = windowClass();
    lexer_.expect(",");
    // The style is applied to WS_CHILD | WS_VISIBLE, so "NOT WS_VISIBLE" makes a hidden control.
    item.style = style().applyTo(kControlBaseStyle);
    lexer_.expect(",");
    position(item);
    optionalStyles(item, nullptr);
    return item;
  }

  // KEYWORD [text,] id, x, y, cx, cy [, style [, exstyle [, help id]]]
  DialogItemTemplate shortFormControl(const ControlKind& kind) {
    DialogItemTemplate item;
    item.windowClass = kind.windowClass;
    if (kind.hasText) {
      item.text = controlText();
      lexer_.expect(",");
    }
    item.id = coordinate();
    lexer_.expect(",");
    // The kind's style plus the base; a trailing style clause in optionalStyles then adds or
    // clears bits from it.
    item.style = kind.defaultStyle | kControlBaseStyle;
    if (kind.sizeOptional) {
      item.x = coordinate();
      lexer_.expect(",");
      item.y = coordinate();
      // ICON may stop after x and y; cx and cy then keep whatever DialogItemTemplate starts them
      // at.
      if (lexer_.accept(",")) size(item);
    } else {
      position(item);
    }
    optionalStyles(item, &kind);
    return item;
  }

  void position(DialogItemTemplate& item) {
    item.x = coordinate();
    lexer_.expect(",");
    item.y = coordinate();
    lexer_.expect(",");
    size(item);
  }

  void size(DialogItemTemplate& item) {
    item.cx = coordinate();
    lexer_.expect(",");
    item.cy = coordinate();
  }

  // The trailing [, style] [, exstyle [, help id]]; CONTROL has its style
  // already (kind is null).
  void optionalStyles(DialogItemTemplate& item, const ControlKind* kind) {
    if (kind != nullptr) {
      if (!lexer_.accept(",")) return;
      // For example, "PUSHBUTTON ..., NOT WS_TABSTOP" removes the tab stop from the button's
      // default style while keeping the rest.
      item.style = style().applyTo(item.style);
    }
    if (!lexer_.accept(",")) return;
    // The extended style is a plain value, so NOT terms in it contribute nothing.
    item.exStyle = value();
    if (lexer_.accept(",")) value();  // help id
  }

  // A control's text, or a resource number as "#<id>" (an ICON's image).
  std::string controlText() {
    if (lexer_.peek().kind == TokenKind::String) return lexer_.next().text;
    // A numeric text, as in "ICON 101, ...", becomes "#101".
    return "#" + std::to_string(value());
  }

  std::string windowClass() {
    const Token token = lexer_.next();
    if (token.kind != TokenKind::String && token.kind != TokenKind::Name)
      Fail(token.where, "expected a window class, found " + token.describe());
    const auto predefined =
        std::find_if(std::begin(kPredefinedClasses), std::end(kPredefinedClasses),
                     [&](std::string_view name) { return EqualsIgnoreCase(name, token.text); });
    // Known classes match in any case and come back in the table's spelling, so "button" and
    // BUTTON both give "Button".
    if (predefined != std::end(kPredefinedClasses)) return std::string(*predefined);
    // Any other class must be a quoted string, which is kept as written; an unknown bare name
    // fails.
    if (token.kind == TokenKind::Name) Fail(token.where, "unknown window class " + token.text);
    return token.text;
  }

  Symbols symbols_;  // before lexer_, which refers to it
  Lexer lexer_;
  const EmbeddedFiles& files_;
  LANGID language_ = kDefaultLanguage;
  ResourceSet resources_;
};

}  // namespace

// Each call builds a new parser with its own symbols and language, so no #define carries over
// between scripts.
ResourceSet ParseResourceScript(std::string_view text, const std::string& fileName, const EmbeddedFiles& files) {
  return ScriptParser(text, fileName, files).parse();
}

}  // namespace win32::detail
