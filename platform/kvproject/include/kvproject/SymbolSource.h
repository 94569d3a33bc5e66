#pragma once
// The symbol source kept in memory. It records every call with its
// arguments and answers each symbol operation with the result preloaded for
// its name (0 when none), so a test sees what a feed passed through and
// what came back.
#include <kvsettings/SymbolSource.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kvproject {

class SymbolSource : public ISymbolSource {
 public:
  struct Call {
    std::string operation;
    std::int32_t first = 0;
    std::int32_t second = 0;
    bool operator==(const Call&) const = default;
  };

  std::int32_t Prepare() override;
  std::int32_t Finish() override;
  std::int32_t GetBorderSymbols(std::int32_t first, std::int32_t second) override;
  std::int32_t GetPortSymbols(std::int32_t first, std::int32_t second) override;
  std::int32_t GetOnSheetSymbols(std::int32_t first, std::int32_t second) override;
  std::int32_t GetOffSheetSymbols(std::int32_t first, std::int32_t second) override;
  std::int32_t GetRipperBusNetSymbols(std::int32_t first, std::int32_t second) override;
  std::int32_t GetRipperBusBusSymbols(std::int32_t first, std::int32_t second) override;
  std::int32_t GetPowerSymbols(std::int32_t first, std::int32_t second) override;
  std::int32_t GetGroundSymbols(std::int32_t first, std::int32_t second) override;
  std::int32_t GetOtherSymbols(std::int32_t first, std::int32_t second) override;
  bool UsesCentralLibrary() override { return usesCentralLibrary; }

  std::map<std::string, std::int32_t> results;  // operation name -> its answer
  bool usesCentralLibrary = true;
  std::vector<Call> calls;

 private:
  std::int32_t Answer(const char* operation, std::int32_t first = 0, std::int32_t second = 0);
};

}  // namespace kvproject
