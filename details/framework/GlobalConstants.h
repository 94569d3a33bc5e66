#pragma once
// Text constants of the library, built when it loads.
#include <string>

namespace kvsettings {

// The object kinds of the interconnectivity-table view; the store keeps each
// kind's colours as the property "ICT" followed by the kind.
extern const std::string kIctBlock;           // "BLOCK"
extern const std::string kIctComponent;       // "COMPONENT"
extern const std::string kIctFub;             // "FUB"
extern const std::string kIctSymbol;          // "SYMBOL"
extern const std::string kIctFpga;            // "FPGA"
extern const std::string kIctNet;             // "NET"
extern const std::string kIctNets;            // "NETS"
extern const std::string kIctDiffPair;        // "DIFFPAIR"
extern const std::string kIctBus;             // "BUS"
extern const std::string kIctPort;            // "PORT"
extern const std::string kIctGroup;           // "GROUP"
extern const std::string kIctPin;             // "PIN"
extern const std::string kIctAttribute;       // "ATTRIBUTE"
extern const std::string kIctEditCell;        // "EDITCELL"
extern const std::string kIctPropCell;        // "PROPCELL"
extern const std::string kIctInvalidCell;     // "INVALIDCELL"
extern const std::string kIctHighlightLayer;  // "HIGHLIGHT_LAYER"

// The supplier locators of the page list with a meaning of their own.
extern const std::string kInternalLocator;  // "internal": the built-in pages
extern const std::string kProjectsLocator;  // "projects": one page per top level

}  // namespace kvsettings
