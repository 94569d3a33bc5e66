/*
 * Lists the eleven special-component kinds. An entry's position is the kind number the store files
 * names under, so reordering entries would file existing lists under other kinds.
 */
#include "pages/project/ComponentKinds.h"

namespace kvsettings {

// The seven port kinds share one symbol query, and each of them has the same text for its box name
// and its chooser title.
const std::array<ComponentKind, 11> kComponentKinds = {{
    {"Port IN", "Port IN", &ISymbolSource::GetPortSymbols},
    {"Port OUT", "Port OUT", &ISymbolSource::GetPortSymbols},
    {"Port BI", "Port BI", &ISymbolSource::GetPortSymbols},
    {"Port TRI", "Port TRI", &ISymbolSource::GetPortSymbols},
    {"Port ANALOG", "Port ANALOG", &ISymbolSource::GetPortSymbols},
    {"Port OCL", "Port OCL", &ISymbolSource::GetPortSymbols},
    {"Port OEM", "Port OEM", &ISymbolSource::GetPortSymbols},
    {"OnSheet", "On Sheet Symbol", &ISymbolSource::GetOnSheetSymbols},
    {"OffSheet", "Off Sheet Symbol", &ISymbolSource::GetOffSheetSymbols},
    {"Power", "Power Symbol", &ISymbolSource::GetPowerSymbols},
    {"Ground", "Ground Symbol", &ISymbolSource::GetGroundSymbols},
}};

}  // namespace kvsettings
