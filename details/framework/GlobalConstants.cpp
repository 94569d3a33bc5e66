#include "framework/GlobalConstants.h"

namespace kvsettings {

const std::string kIctBlock = "BLOCK";
const std::string kIctComponent = "COMPONENT";
const std::string kIctFub = "FUB";
const std::string kIctSymbol = "SYMBOL";
const std::string kIctFpga = "FPGA";
const std::string kIctNet = "NET";
const std::string kIctNets = "NETS";
const std::string kIctDiffPair = "DIFFPAIR";
const std::string kIctBus = "BUS";
const std::string kIctPort = "PORT";
const std::string kIctGroup = "GROUP";
const std::string kIctPin = "PIN";
const std::string kIctAttribute = "ATTRIBUTE";
const std::string kIctEditCell = "EDITCELL";
const std::string kIctPropCell = "PROPCELL";
const std::string kIctInvalidCell = "INVALIDCELL";
const std::string kIctHighlightLayer = "HIGHLIGHT_LAYER";

const std::string kInternalLocator = "internal";
const std::string kProjectsLocator = "projects";

}  // namespace kvsettings
