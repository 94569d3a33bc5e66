#pragma once
// The radio group of the net name delimiters: none, "()" or "[]". Only a
// choice other than the one read is stored.
#include <array>
#include <cstddef>

#include "pages/base/ProjectField.h"

namespace kvsettings {

class CDelimiterChoice : public CProjectField {
 public:
  void Bind(CDataExchange* dx) override;
  void Load(CProjectConfiguration& context) override;
  void Store(CProjectConfiguration& context) override;

 private:
  std::size_t Chosen() const;

  std::array<CButton, 3> radios_;
  std::size_t loaded_ = 0;
};

}  // namespace kvsettings
