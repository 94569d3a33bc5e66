#include <kvn/ConfigText.h>

#include <kvn/CLongNumbers.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>

namespace Kvn {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The span of the leading number as formatted stream extraction takes it:
// sign, digits and, for floating point, a fraction and an exponent with at
// least one digit. Empty when the text does not start with a number.
std::string LeadingNumber(const std::string& text, bool floatingPoint) {
  size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  std::string number;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') number.push_back('-');
    ++pos;
  }
  size_t digits = 0;
  auto takeDigits = [&] {
    while (pos < text.size() && IsDigit(text[pos])) {
      number.push_back(text[pos++]);
      ++digits;
    }
  };
  takeDigits();
  if (floatingPoint && pos < text.size() && text[pos] == '.') {
    number.push_back(text[pos++]);
    takeDigits();
  }
  if (digits == 0) return {};
  if (floatingPoint && pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    size_t exponent = pos + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      number.append(text, pos, exponent - pos);
      pos = exponent;
      while (pos < text.size() && IsDigit(text[pos])) number.push_back(text[pos++]);
    }
  }
  return number;
}

// Whether a decimal text that does not fit its type is too small (it then
// reads as 0) rather than too large (it then reads as the largest value).
bool IsTooSmall(const std::string& number) {
  auto exponent = number.find_first_of("eE");
  if (exponent != std::string::npos) return number[exponent + 1] == '-';
  auto integerPart = number.substr(0, number.find('.'));
  return integerPart.find_first_not_of("-0") == std::string::npos;
}

template <typename T>
T ReadNumber(const std::string& text) {
  std::string number = LeadingNumber(text, std::is_floating_point_v<T>);
  T value{};
  if (number.empty()) return value;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc::result_out_of_range) return value;
  if (std::is_floating_point_v<T> && IsTooSmall(number)) return T{};
  return number.front() == '-' ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
}

}  // namespace

int StringToInt(const std::string& text) { return ReadNumber<int>(text); }
float StringToFloat(const std::string& text) { return ReadNumber<float>(text); }
double StringToNumber(const std::string& text) { return ReadNumber<double>(text); }

std::string IntToString(int value) { return std::to_string(value); }

std::string NumberToString(double value) {
  if (value == 0) return "0";  // also for -0
  char buffer[64];
  bool wholeNumber = std::trunc(value) == value && std::abs(value) < 1e15;
  auto result = wholeNumber ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

COLORREF ColorFromText(const std::string& text) {
  auto rgb = static_cast<COLORREF>(StrtolLong32(text, 16));
  return SwapRedBlue(rgb);
}

std::string ColorToText(COLORREF color) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%06x", static_cast<unsigned>(SwapRedBlue(color)));
  return buffer;
}

COLORREF SwapRedBlue(COLORREF color) { return RGB(GetBValue(color), GetGValue(color), GetRValue(color)); }

}  // namespace Kvn
