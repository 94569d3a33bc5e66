#pragma once
// The "Netlist Project" page: the project's list files (special components,
// border symbols, bus contents), its property definitions file, the remote
// configuration server, and the layout tool the netlist is made for with its
// constraints and PCB configuration files. Every Apply checks all values
// first, then stores every one, changed or not: the server, the bus
// contents, special components and border symbols files (each reloading its
// store), the property definitions and the layout tool. The page cannot be
// left while a list file fails its check, and asks to save changed file
// names.
#include "pages/base/ProjectPage.h"

namespace kvsettings {

class CProjectDialog : public CProjectPage {
  DECLARE_DYNAMIC(CProjectDialog)
 public:
  explicit CProjectDialog(CWnd* parent);
};

}  // namespace kvsettings
