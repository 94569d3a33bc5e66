#pragma once
// What the central-library chooser offers: the symbols one operation of the
// project's symbol source gives, from the central library when the symbol
// source uses it. Everything is passed through unchanged. A feed lives for
// one chooser or for the page that opens choosers, and is destroyed through
// its own class.
#include <kvreusedialogs/CentralLibraryDialog.h>
#include <kvsettings/SymbolSource.h>

#include <cstdint>
#include <string>

namespace kvsettings {

class CProjectConfiguration;

class CSymbolsFeeder : public cldialog::IDialogFeed {
 public:
  using Operation = std::int32_t (ISymbolSource::*)(std::int32_t first, std::int32_t second);

  CSymbolsFeeder(CProjectConfiguration* context, Operation operation) : context_(context), operation_(operation) {}

  std::int32_t Prepare() override;
  std::int32_t GetSymbols(std::int32_t first, std::int32_t second) override;
  std::string GetCentralLibraryPath() override;

 private:
  CProjectConfiguration* context_;
  Operation operation_;
};

}  // namespace kvsettings
