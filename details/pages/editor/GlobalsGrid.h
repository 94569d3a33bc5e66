#pragma once
// The Global Nets page's grid: ten empty rows under the headings
// "Global Net" and "Alias", which take what the user types and keep it only
// while the page exists.
#include <objectivegrid/GXGridWnd.h>

namespace kvsettings {

class CGlobalsGrid : public CGXGridWnd {
  DECLARE_DYNAMIC(CGlobalsGrid)
 public:
  void OnInitialUpdate() override;
};

}  // namespace kvsettings
