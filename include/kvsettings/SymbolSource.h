#pragma once
// Where the central-library chooser's feeds get the symbols they offer. The
// arguments and results belong to the host's chooser: a feed passes them
// through unchanged.
#include <kvsettings/Export.h>

#include <cstdint>

class KVSETTINGS_API ISymbolSource {
 public:
  virtual std::int32_t Prepare() = 0;
  virtual std::int32_t Finish() = 0;
  virtual std::int32_t GetBorderSymbols(std::int32_t first, std::int32_t second) = 0;
  virtual std::int32_t GetPortSymbols(std::int32_t first, std::int32_t second) = 0;
  virtual std::int32_t GetOnSheetSymbols(std::int32_t first, std::int32_t second) = 0;
  virtual std::int32_t GetOffSheetSymbols(std::int32_t first, std::int32_t second) = 0;
  virtual std::int32_t GetRipperBusNetSymbols(std::int32_t first, std::int32_t second) = 0;
  virtual std::int32_t GetRipperBusBusSymbols(std::int32_t first, std::int32_t second) = 0;
  virtual std::int32_t GetPowerSymbols(std::int32_t first, std::int32_t second) = 0;
  virtual std::int32_t GetGroundSymbols(std::int32_t first, std::int32_t second) = 0;
  virtual std::int32_t GetOtherSymbols(std::int32_t first, std::int32_t second) = 0;
  // False: the symbols come from elsewhere, and the chooser gets no library path.
  virtual bool UsesCentralLibrary() = 0;

 protected:
  ~ISymbolSource() = default;
};
