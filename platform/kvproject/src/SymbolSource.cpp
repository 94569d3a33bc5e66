/*
 * Answers every symbol query from a table of stored results while logging it. Each public method
 * forwards its operation name and arguments to Answer, which appends them to calls and returns the
 * result stored under that name. The log keeps every call in order, so a caller can check which
 * queries ran, with what arguments and in what sequence.
 */
#include <kvproject/SymbolSource.h>

namespace kvproject {

// Logs before looking up, so a call that finds no result is still recorded; a name absent from
// results yields 0.
std::int32_t SymbolSource::Answer(const char* operation, std::int32_t first, std::int32_t second) {
  calls.push_back({operation, first, second});
  auto result = results.find(operation);
  return result == results.end() ? 0 : result->second;
}

std::int32_t SymbolSource::Prepare() { return Answer("Prepare"); }
std::int32_t SymbolSource::Finish() { return Answer("Finish"); }
std::int32_t SymbolSource::GetBorderSymbols(std::int32_t a, std::int32_t b) { return Answer("GetBorderSymbols", a, b); }
std::int32_t SymbolSource::GetPortSymbols(std::int32_t a, std::int32_t b) { return Answer("GetPortSymbols", a, b); }
std::int32_t SymbolSource::GetOnSheetSymbols(std::int32_t a, std::int32_t b) { return Answer("GetOnSheetSymbols", a, b); }
std::int32_t SymbolSource::GetOffSheetSymbols(std::int32_t a, std::int32_t b) {
  return Answer("GetOffSheetSymbols", a, b);
}
std::int32_t SymbolSource::GetRipperBusNetSymbols(std::int32_t a, std::int32_t b) {
  return Answer("GetRipperBusNetSymbols", a, b);
}
std::int32_t SymbolSource::GetRipperBusBusSymbols(std::int32_t a, std::int32_t b) {
  return Answer("GetRipperBusBusSymbols", a, b);
}
std::int32_t SymbolSource::GetPowerSymbols(std::int32_t a, std::int32_t b) { return Answer("GetPowerSymbols", a, b); }
std::int32_t SymbolSource::GetGroundSymbols(std::int32_t a, std::int32_t b) { return Answer("GetGroundSymbols", a, b); }
std::int32_t SymbolSource::GetOtherSymbols(std::int32_t a, std::int32_t b) { return Answer("GetOtherSymbols", a, b); }

}  // namespace kvproject
