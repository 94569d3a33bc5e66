#pragma once
// The fonts grid as a field of its page: every row loaded from its setting
// and stored back, changed or not. The page subclasses and lays out the
// grid itself; the grid has its own copy of the store.
#include "pages/editor/FontsGrid.h"
#include "pages/base/PageField.h"

namespace kvsettings {

class CFontMappingsField : public CPageField {
 public:
  explicit CFontMappingsField(CFontsGrid& grid) : grid_(grid) {}

  void Bind(CDataExchange*) override {}
  void Load(Kvn::iAppConfiguration&) override { grid_.LoadMappings(); }
  void Store(Kvn::iAppConfiguration&) const override { grid_.StoreMappings(); }

 private:
  CFontsGrid& grid_;
};

}  // namespace kvsettings
