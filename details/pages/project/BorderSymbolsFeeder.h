#pragma once
// What the central-library chooser of the Borders grid offers: the
// project's border symbols, from the central library when the symbol
// source uses it. Everything is passed through unchanged.
#include <kvreusedialogs/CentralLibraryDialog.h>

namespace kvsettings {

class CProjectConfiguration;

class CBorderSymbolsFeeder : public cldialog::IDialogFeed {
 public:
  explicit CBorderSymbolsFeeder(CProjectConfiguration* context) : context_(context) {}

  std::int32_t Prepare() override;
  std::int32_t GetSymbols(std::int32_t first, std::int32_t second) override;
  std::string GetCentralLibraryPath() override;

 private:
  CProjectConfiguration* context_;
};

}  // namespace kvsettings
