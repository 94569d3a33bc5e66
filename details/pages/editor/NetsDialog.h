#pragma once
// The "Nets" page: snapping nets to pins, the avoidance distance (a length
// in the user's unit), the routing mode, and where attributes and labels go
// when a net is split in series (two groups the template keeps hidden, still
// loaded and stored). The page cannot be left while the distance is out of
// range.
#include "pages/base/EditorPage.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kvsettings {

class CNetsDialog : public CEditorPage {
  DECLARE_DYNAMIC(CNetsDialog)
 public:
  explicit CNetsDialog(CWnd* parent);

 protected:
  void LoadRules(Kvn::iAppConfiguration& store) override;
  void StoreRules(Kvn::iAppConfiguration& store) override;

 private:
  // A choice stored as the index of its radio button; an index outside the
  // group checks the fallback button.
  void LoadChoice(Kvn::iAppConfiguration& store, const std::string& name, const std::vector<int>& radios,
                  std::size_t fallback);
};

}  // namespace kvsettings
