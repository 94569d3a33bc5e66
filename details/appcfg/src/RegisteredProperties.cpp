/*
 * Registers the built-in properties, each with its type and default values, and rebuilds the
 * property list from them. Load calls ClearProperties and then RegisterDefaults, so every load
 * starts from the table below. AddProperty splits each default text at ", " into values that serve
 * both as the current values and as the inherited ones a save compares against, with every value
 * unlocked. propertyIndex maps each name to its position in properties and is kept in step with
 * it: AddProperty fills both together and ClearProperties empties both together.
 */
#include "AppConfigurationImpl.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kvn {

namespace {

// One row of the built-in table. Rows are constant data with static storage, so the name and
// default pointers stay valid for the whole run, and AddProperty copies both into strings, so no
// property keeps a pointer into the table.
struct Registration {
  // Also the key the property is stored under: TransferValueProperty and TransferFieldProperty
  // read and write it by this name, and a second row with the same name would be refused by
  // AddProperty.
  const char* name;
  // Picks both the location and the meaning of each value: an Object default needs six values in
  // the order of kObjectFields, so "1, 1, 0x00ff00, 1, 0, 1" for NET sets visible, selectable,
  // colour, fill style, line style and line thickness in that order.
  ConfigPropertyType type;
  // Split by SplitDefault; an empty text, as for MRU_PROJECTS, gives a property with no values at
  // all, while a text without a separator, such as "no rules", gives exactly one value.
  const char* defaultText;  // values separated by ", "
};

// Eight zero values, one for each of the eight font fields, so a font left at its default still
// has a value at every field position.
constexpr const char* kNoFont = "0, 0, 0, 0, 0, 0, 0, 0";

// The order is the order of loading, saving and the notifications at the end
// of a load.
constexpr Registration kRegistrations[] = {
    {"NET", ConfigPropertyType::Object, "1, 1, 0x00ff00, 1, 0, 1"},
    {"COMPONENT", ConfigPropertyType::Object, "1, 1, 0x00ffff, 0, 0, 1"},
    {"ATTRIBUTE", ConfigPropertyType::Object, "1, 1, 0xffff00, 0, 0, 1"},
    {"LABEL", ConfigPropertyType::Object, "1, 1, 0xffff00, 0, 0, 1"},
    {"PIN", ConfigPropertyType::Object, "1, 1, 0xff00ff, 0, 0, 1"},
    {"BOX", ConfigPropertyType::Object, "1, 1, 0xff00ff, 0, 0, 1"},
    {"LINE", ConfigPropertyType::Object, "1, 1, 0xff00ff, 0, 0, 1"},
    {"CIRCLE", ConfigPropertyType::Object, "1, 1, 0xff00ff, 0, 0, 1"},
    {"ARC", ConfigPropertyType::Object, "1, 1, 0xff00ff, 0, 0, 1"},
    {"TEXT", ConfigPropertyType::Object, "1, 1, 0xffff00, 0, 0, 1"},
    {"WIRE", ConfigPropertyType::Object, "1, 1, 0xffff00, 0, 0, 1"},
    {"BUS", ConfigPropertyType::Object, "1, 1, 0xffff00, 1, 0, 10"},
    {"SELECTION_LAYER", ConfigPropertyType::Layer, "0xffffff, 0, 0"},
    {"BORDER_LAYER", ConfigPropertyType::Layer, "0x00ffff, 0, 0"},
    {"VALUE_LAYER", ConfigPropertyType::Layer, "0xc0c0c0, 0, 0"},
    {"ANNOTATION_LAYER", ConfigPropertyType::Layer, "0xffff00, 0, 0"},
    {"HIGHLIGHT_LAYER", ConfigPropertyType::Layer, "0xff00ff, 1, 0"},
    {"BACKGROUND_LAYER", ConfigPropertyType::Layer, "0x000000, 0, 0"},
    {"GRID_LAYER", ConfigPropertyType::Layer, "0xffffff, 0, 0"},
    {"DRAG_LAYER", ConfigPropertyType::Layer, "0x00FF00, 0, 0"},
    {"UNPLACEDCOMPONENT_LAYER", ConfigPropertyType::Layer, "0xC0C0C0, 0, 0"},
    {"ICTBLOCK", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTBUS", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTCOMPONENT", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTDIFFPAIR", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTEDITCELL", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTFPGA", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTFUB", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTGROUP", ConfigPropertyType::IctObject, "0xa6caf0, 0x000000"},
    {"ICTHIGHLIGHT_LAYER", ConfigPropertyType::IctObject, "0xff00ff, 0x000000"},
    {"ICTINVALIDCELL", ConfigPropertyType::IctObject, "0xb0b0b0, 0x000000"},
    {"ICTNET", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTNETS", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTPIN", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTPORT", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICTSYMBOL", ConfigPropertyType::IctObject, "0xfffbf0, 0x000000"},
    {"ICT_HIDDEN_PRPS", ConfigPropertyType::List, ""},
    {"ICT_HIDE_NOTCOMMON_PRP", ConfigPropertyType::Bool, "0"},
    {"ABSOLUTE_OATS", ConfigPropertyType::Bool, "0"},
    {"ADD_PROPERTIES_HINT_TAG_TIMER", ConfigPropertyType::Bool, "0"},
    {"ADD_PROPERTIES_HINT_TAG", ConfigPropertyType::Bool, "1"},
    {"ADISTANCE_HR", ConfigPropertyType::Int, "508000"},
    {"ANALOG_SIMULATION_MODE", ConfigPropertyType::Bool, "1"},
    {"ANNO_SIZE_HR", ConfigPropertyType::Int, "381000"},
    {"AREA_SELECTION_OVERLAP", ConfigPropertyType::Bool, "0"},
    {"ATTR_ON_SPLIT", ConfigPropertyType::Int, "0"},
    {"ATTRON", ConfigPropertyType::Bool, "1"},
    {"AUTO_RIPPER_BUS_SEGMENT_LENGTH_HR", ConfigPropertyType::Int, "50800"},
    {"AUTO_RIPPER_BUS_SEGMENT", ConfigPropertyType::Bool, "1"},
    {"AUTO_TEXT_ORIEN", ConfigPropertyType::Bool, "0"},
    {"AUTOLOG", ConfigPropertyType::Int, "10"},
    {"AUTOPAN", ConfigPropertyType::Bool, "1"},
    {"BEGIN_NETS_IN_SPACE", ConfigPropertyType::Bool, "1"},
    {"BELL", ConfigPropertyType::Bool, "1"},
    {"BIGCROSS", ConfigPropertyType::Bool, "0"},
    {"BITNUMBERS", ConfigPropertyType::Bool, "0"},
    {"BLOCKTYPE", ConfigPropertyType::Int, "1"},
    {"BORDERON", ConfigPropertyType::Bool, "1"},
    {"BOXSIZE_HR", ConfigPropertyType::Int, "127000"},
    {"BUBBLESIZE_HR", ConfigPropertyType::Int, "127000"},
    {"BUS_MODE", ConfigPropertyType::Bool, "0"},
    {"BUS_DOTSIZE_HR", ConfigPropertyType::Int, "304800"},
    {"BUSWIDTH_HR", ConfigPropertyType::Int, "101600"},
    {"CHECK_COMP_DATES", ConfigPropertyType::Bool, "1"},
    {"CHECK_REUSEBLOCK_DATES", ConfigPropertyType::Bool, "0"},
    {"DISPLAY_REUSEBLOCK_WORK", ConfigPropertyType::Bool, "0"},
    {"COARSE_GRID", ConfigPropertyType::Bool, "1"},
    {"COMPONENT_TOOLTIPS", ConfigPropertyType::Bool, "1"},
    {"COMPTEXTON", ConfigPropertyType::Bool, "1"},
    {"CONSTRAINT", ConfigPropertyType::Bool, "1"},
    {"CONTEXT_WINDOW", ConfigPropertyType::Bool, "0"},
    {"CROSSCURSOR", ConfigPropertyType::Int, "0"},
    {"COPY_CONSTRAINTS_ON_COPY_BLOCK", ConfigPropertyType::Bool, "1"},
    {"COPY_CONSTRAINTS_OVERWRITES_VALUES", ConfigPropertyType::Bool, "1"},
    {"COPY_CONSTRAINTS_USING_CRM", ConfigPropertyType::Bool, "0"},
    {"DB_ERR_VERBOSE", ConfigPropertyType::Bool, "1"},
    {"DB_AUTO_BACKUP", ConfigPropertyType::Bool, "0"},
    {"DBOXON", ConfigPropertyType::Bool, "0"},
    {"DEF_USESHEET1", ConfigPropertyType::Bool, "0"},
    {"DEFAULT_VALUE_UPPER", ConfigPropertyType::Bool, "0"},
    {"DEFAULT_ZOOM", ConfigPropertyType::Bool, "1"},
    {"DEFMETHOD", ConfigPropertyType::Int, "1"},
    {"DEFSHEET", ConfigPropertyType::Bool, "0"},
    {"DETAIL", ConfigPropertyType::Bool, "1"},
    {"DISPLAY_FULL_SIGNAL_NAME_ON_RIPPER", ConfigPropertyType::Bool, "0"},
    {"DOTSIZE_HR", ConfigPropertyType::Int, "127000"},
    {"DOTSIZE_THREE_SEGMENTS_HR", ConfigPropertyType::Int, "0"},
    {"DYNAMIC_PANNING", ConfigPropertyType::Bool, "1"},
    {"DYNAMIC_PLOTSIZE", ConfigPropertyType::Bool, "0"},
    {"DYNAMIC_XY", ConfigPropertyType::Bool, "1"},
    {"EURO_ARROWS", ConfigPropertyType::Bool, "0"},
    {"EURO_DATE", ConfigPropertyType::Bool, "0"},
    {"EXCLUDE_GLOBALS_FM_UNIQUE_ON_COPY", ConfigPropertyType::Bool, "1"},
    {"CORVANTA_ZOOM", ConfigPropertyType::Bool, "0"},
    {"FUBPINTYPEON", ConfigPropertyType::Bool, "1"},
    {"UNIT", ConfigPropertyType::String, "in"},
    {"GRID_HR", ConfigPropertyType::Int, "254000"},
    {"GRID_HIGHLIGHT_INTERVAL", ConfigPropertyType::Int, "0"},
    {"GRID_HIGHLIGHT_MARKS", ConfigPropertyType::Int, "0"},
    {"GRID_HIGHLIGHT_MARKS_INTERVAL", ConfigPropertyType::Int, "10"},
    {"GRIDON", ConfigPropertyType::Bool, "1"},
    {"HATS", ConfigPropertyType::Bool, "1"},
    {"KVN_DIAGNOSTICS_RUN_ON_CLOSE", ConfigPropertyType::Bool, "0"},
    {"KEYBINDINGS", ConfigPropertyType::Bool, "1"},
    {"LABEL_ON_SPLIT", ConfigPropertyType::Int, "0"},
    {"LABELBRACKETS", ConfigPropertyType::Bool, "0"},
    {"LABELON", ConfigPropertyType::Bool, "1"},
    {"LABELTHRESHOLD", ConfigPropertyType::Int, "4"},
    {"LONG_LINE_ERRORS", ConfigPropertyType::Int, "127"},
    {"WIR_CONT_CHAR", ConfigPropertyType::Bool, "0"},
    {"MIDSTROKE", ConfigPropertyType::Bool, "0"},
    {"MRU_PROJECTS", ConfigPropertyType::List, ""},
    {"MRU_SCHEMA", ConfigPropertyType::String, ""},
    {"MRU_SETTINGS", ConfigPropertyType::String, "Designs"},
    {"MRU_SIZE", ConfigPropertyType::Int, "10"},
    {"NAMESON", ConfigPropertyType::Bool, "0"},
    {"NET_LENGTH_HR", ConfigPropertyType::Int, "1016000"},
    {"NET_SPACING_HR", ConfigPropertyType::Int, "254000"},
    {"NET_TOOLTIPS", ConfigPropertyType::Bool, "0"},
    {"NEW_ATTR_VIS", ConfigPropertyType::Int, "1"},
    {"NO_UNDO_CBA_MOVE", ConfigPropertyType::Int, "3000"},
    {"NON_UNDOABLE_MOVE", ConfigPropertyType::Bool, "0"},
    {"OATCHECK", ConfigPropertyType::Bool, "1"},
    {"OATS", ConfigPropertyType::Bool, "1"},
    {"OATSTOOLS_FILE_BYPASS", ConfigPropertyType::Bool, "0"},
    {"ORIENTATION", ConfigPropertyType::Int, "0"},
    {"PARTIAL_UNLIMITED_TEXT_LENGTH", ConfigPropertyType::Bool, "1"},
    {"VORK_ZOOM", ConfigPropertyType::Bool, "0"},
    {"PIN_TOOLTIPS", ConfigPropertyType::Bool, "0"},
    {"PINTYPE_ARROWS", ConfigPropertyType::Bool, "0"},
    {"PLACEHOLDER", ConfigPropertyType::Bool, "1"},
    {"PNUMSON", ConfigPropertyType::Bool, "0"},
    {"PRINTDEVICENAME", ConfigPropertyType::String, ""},
    {"PRINTFORCEBLACK", ConfigPropertyType::Bool, "1"},
    {"PRINTHIERARCHY", ConfigPropertyType::Bool, "1"},
    {"PRINTLINETHICKNESS", ConfigPropertyType::Int, "1"},
    {"PRINTORIENTATION", ConfigPropertyType::Int, "1"},
    {"PRINTPAPERSIZE", ConfigPropertyType::Int, "0"},
    {"PRINTSCALE", ConfigPropertyType::Int, "0"},
    {"PRINTSCALEFACTOR", ConfigPropertyType::Int, "1"},
    {"PRINTSCALETYPE", ConfigPropertyType::Int, "0"},
    {"PRINTXMARGIN", ConfigPropertyType::Int, "0"},
    {"PRINTYMARGIN", ConfigPropertyType::Int, "0"},
    {"PROJECT_PLOT_ON_PC", ConfigPropertyType::Bool, "0"},
    {"PROPERTIES_TOOLTIP", ConfigPropertyType::List, "REFDES"},
    {"RNUMSON", ConfigPropertyType::Bool, "1"},
    {"ROUTE", ConfigPropertyType::Int, "2"},
    {"SCHEMATIC_TABS", ConfigPropertyType::Bool, "1"},
    {"SCOPE", ConfigPropertyType::Int, "0"},
    {"SDISTANCE_HR", ConfigPropertyType::Int, "254000"},
    {"SELNAMEON", ConfigPropertyType::Bool, "0"},
    {"SELRIPPERS", ConfigPropertyType::Bool, "1"},
    {"SELBORDERS", ConfigPropertyType::Bool, "1"},
    {"SHEETSIZE", ConfigPropertyType::Int, "1"},
    {"SNAPTOPIN", ConfigPropertyType::Bool, "1"},
    {"SORTON", ConfigPropertyType::Bool, "1"},
    {"STROKE_DELAY", ConfigPropertyType::Int, "100"},
    {"STROKES", ConfigPropertyType::Bool, "1"},
    {"SCALEFACTOR", ConfigPropertyType::String, "1.0"},
    {"SEPARATE_FLIP_MIRROR", ConfigPropertyType::Bool, "0"},
    {"TEXT_THRESHOLD", ConfigPropertyType::Int, "3"},
    {"TEXTON", ConfigPropertyType::Bool, "1"},
    {"TEXTORIGIN", ConfigPropertyType::Int, "3"},
    {"TEXTSIZE_HR", ConfigPropertyType::Int, "254000"},
    {"TIPOFTHEDAY", ConfigPropertyType::Bool, "1"},
    {"TIPOFTHEDAYFILEPOS", ConfigPropertyType::Int, "0"},
    {"TIPOFTHEDAYTIMESTAMP", ConfigPropertyType::String, ""},
    {"UNDO", ConfigPropertyType::Bool, "1"},
    {"UNDO_LEVEL", ConfigPropertyType::Int, "1024"},
    {"UNIQUE_LABEL", ConfigPropertyType::Bool, "0"},
    {"UNLIMITED_TEXT", ConfigPropertyType::Bool, "0"},
    {"VALUESON", ConfigPropertyType::Bool, "1"},
    {"WIR_FILE_CONTINUATION", ConfigPropertyType::Bool, "0"},
    {"WIREON", ConfigPropertyType::Bool, "0"},
    {"XTRAERRS", ConfigPropertyType::Bool, "1"},
    {"LANGUAGE", ConfigPropertyType::String, "Default"},
    {"CHANGE_TO_ALLOW_MULTIPLE_TYPES", ConfigPropertyType::Bool, "1"},
    {"KVN_SIMULATOR_EXECUTABLE", ConfigPropertyType::String, ""},
    {"KVN_ENABLE_EXTERNAL_EDITOR", ConfigPropertyType::String, ""},
    {"KVN_EXTERNAL_EDITOR_EXECUTABLE", ConfigPropertyType::String, ""},
    {"KVN_HDL_EXPORT_LANGUAGE", ConfigPropertyType::String, "0"},
    {"KVN_HDL_EXPORT_FOLDER", ConfigPropertyType::String, ""},
    {"PRINTING", ConfigPropertyType::Bool, "0"},
    {"PRINTINGCOLORS", ConfigPropertyType::List,
     "0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, "
     "0x000000, 0x000000,0x000000, 0xffffff, 0x000000, 0x000000"},
    {"A_SIZE_HR", ConfigPropertyType::Size, "27940000, 21590000"},
    {"B_SIZE_HR", ConfigPropertyType::Size, "43180000, 27940000"},
    {"C_SIZE_HR", ConfigPropertyType::Size, "55880000, 43180000"},
    {"D_SIZE_HR", ConfigPropertyType::Size, "86360000, 55880000"},
    {"E_SIZE_HR", ConfigPropertyType::Size, "111760000, 86360000"},
    {"A4_SIZE_HR", ConfigPropertyType::Size, "29699999.02, 20999999.91"},
    {"A3_SIZE_HR", ConfigPropertyType::Size, "41999999.82, 29699999.02"},
    {"A2_SIZE_HR", ConfigPropertyType::Size, "59400000.58, 41999999.82"},
    {"A1_SIZE_HR", ConfigPropertyType::Size, "84099999.44, 59400000.58"},
    {"A0_SIZE_HR", ConfigPropertyType::Size, "118900000.96, 84099999.44"},
    {"Z_SIZE_HR", ConfigPropertyType::Size, "2540000, 2540000"},
    {"FIXED", ConfigPropertyType::Font, kNoFont},
    {"ROMAN", ConfigPropertyType::Font, kNoFont},
    {"ROMANBOLD", ConfigPropertyType::Font, kNoFont},
    {"ROMANITALIC", ConfigPropertyType::Font, kNoFont},
    {"ROMANBOLDITALIC", ConfigPropertyType::Font, kNoFont},
    {"SANSSERIF", ConfigPropertyType::Font, kNoFont},
    {"SCRIPT", ConfigPropertyType::Font, kNoFont},
    {"SANSSERIFBOLD", ConfigPropertyType::Font, kNoFont},
    {"SCRIPTBOLD", ConfigPropertyType::Font, kNoFont},
    {"GOTHIC", ConfigPropertyType::Font, kNoFont},
    {"OLDENGLISH", ConfigPropertyType::Font, kNoFont},
    {"KANJI", ConfigPropertyType::Font, kNoFont},
    {"PLOT", ConfigPropertyType::Font, kNoFont},
    {"SCREEN", ConfigPropertyType::List,
     "0x000000, 0x800000, 0x008000, 0x808000, 0x80, 0x800080, 0x8080, 0xc0c0c0, "
     "0x808080, 0xff0000, 0xff00, 0xffff00, 0xff, 0xff00ff, 0xffff, 0xffffff"},
    {"PRINTER", ConfigPropertyType::List,
     "0x000000, 0x800000, 0x8000, 0x808000, 0x80, 0x800080, 0x8080, 0xc0c0c0, "
     "0x808080, 0xff0000, 0xa00000, 0xffff00, 0xff, 0xff00ff, 0x400040, 0x000000"},
    {"ICE_SYMBOL_FORMAT", ConfigPropertyType::String, "$(Name)$(Symbol)"},
    {"ICE_COMPONENTS_IN_COLUMNS", ConfigPropertyType::Bool, "1"},
    {"ICE_AUTOFIT", ConfigPropertyType::Bool, "1"},
    {"ICE_CELLS_SHOW_NAME", ConfigPropertyType::Bool, "1"},
    {"ICE_CELLS_SHOW_DIRECTION", ConfigPropertyType::Bool, "0"},
    {"ICE_CELLS_SHOW_PIN_NUMBER", ConfigPropertyType::Bool, "0"},
    {"ICE_PINSDROPDOWNLIST_SHOW_NAME", ConfigPropertyType::Bool, "1"},
    {"ICE_PINSDROPDOWNLIST_SHOW_DIRECTION", ConfigPropertyType::Bool, "1"},
    {"ICE_PINSDROPDOWNLIST_SHOW_PIN_NUMBER", ConfigPropertyType::Bool, "0"},
    {"ICE_SLICEANDDICE_NETS_SHOW_MODE", ConfigPropertyType::Int, "0"},
    {"AUTO_CONNECT_NEW_TAP", ConfigPropertyType::Bool, "1"},
    {"NAV_FLAT_VIEW", ConfigPropertyType::Bool, "0"},
    {"NAV_DISPLAY_SHEETS", ConfigPropertyType::Bool, "1"},
    {"NAV_BLOCK_LABEL_FORMAT", ConfigPropertyType::String, "$(Name)"},
    {"NAV_BLOCK_INFOTIP_FORMAT", ConfigPropertyType::String, "$(View): $(Name)"},
    {"NAV_BLOCK_FILTER_USE_REGEXP", ConfigPropertyType::Bool, "0"},
    {"NAV_BLOCK_FILTER_PROPERTIES", ConfigPropertyType::List, "no rules"},
    {"NAV_BLOCK_SORT_DESCENDING", ConfigPropertyType::Bool, "0"},
    {"NAV_BLOCK_SORT_ORDER_BY", ConfigPropertyType::Int, "0"},
    {"NAV_FUNCTIONBLOCK_LABEL_FORMAT", ConfigPropertyType::String, "$(Name)"},
    {"NAV_FUNCTIONBLOCK_INFOTIP_FORMAT", ConfigPropertyType::String, "$(View): $(Name)"},
    {"NAV_FUNCTIONBLOCK_FILTER_USE_REGEXP", ConfigPropertyType::Bool, "0"},
    {"NAV_FUNCTIONBLOCK_FILTER_PROPERTIES", ConfigPropertyType::List, "no rules"},
    {"NAV_FUNCTIONBLOCK_SORT_DESCENDING", ConfigPropertyType::Bool, "0"},
    {"NAV_FUNCTIONBLOCK_SORT_ORDER_BY", ConfigPropertyType::Int, "0"},
    {"NAV_COMP_DISPLAY_MODE", ConfigPropertyType::Int, "0"},
    {"NAV_COMP_LABEL_FORMAT", ConfigPropertyType::String, "$(Name)"},
    {"NAV_COMP_INFOTIP_FORMAT", ConfigPropertyType::String, "$(Name) ($(Symbol))"},
    {"NAV_COMP_FILTER_USE_REGEXP", ConfigPropertyType::Bool, "0"},
    {"NAV_COMP_FILTER_PROPERTIES", ConfigPropertyType::List, "no rules"},
    {"NAV_COMP_SORT_DESCENDING", ConfigPropertyType::Bool, "0"},
    {"NAV_COMP_SORT_ORDER_BY", ConfigPropertyType::Int, "0"},
    {"NAV_NET_DISPLAY", ConfigPropertyType::Bool, "1"},
    {"NAV_NET_LABEL_FORMAT", ConfigPropertyType::String, "$(Name)"},
    {"NAV_NET_INFOTIP_FORMAT", ConfigPropertyType::String, "Net: $(Name)"},
    {"NAV_BUS_LABEL_FORMAT", ConfigPropertyType::String, "$(Name)"},
    {"NAV_BUS_INFOTIP_FORMAT", ConfigPropertyType::String, "Bus: $(Name)"},
    {"NAV_NET_FILTER_USE_REGEXP", ConfigPropertyType::Bool, "0"},
    {"NAV_NET_FILTER_PROPERTIES", ConfigPropertyType::List, "no rules"},
    {"NAV_NET_SORT_DESCENDING", ConfigPropertyType::Bool, "0"},
    {"NAV_NET_SORT_ORDER_BY", ConfigPropertyType::Int, "0"},
    {"XPROB_SEL_LIMITOPEN", ConfigPropertyType::Bool, "0"},
    {"XPROB_SEL_ZOOMFIT", ConfigPropertyType::Bool, "0"},
    {"XPROB_HLU_ENABLE", ConfigPropertyType::Bool, "1"},
    {"XPROB_HLU_LIMITOPEN", ConfigPropertyType::Bool, "1"},
};

// Splits at every ", "; a comma without a blank stays inside a value.
std::vector<std::string> SplitDefault(std::string_view text) {
  // For example "0xffffff, 0, 0" splits into "0xffffff", "0" and "0"; the blank of each separator
  // is dropped with its comma, so no value begins with a space.
  std::vector<std::string> values;
  // An empty text yields no values rather than one empty value, so such a property also starts
  // without flags, and the first directory that holds it fills it whole, as TransferValueProperty
  // does for a property with nothing inherited.
  if (text.empty()) return values;
  for (;;) {
    // find gives npos when no separator is left, and substr with npos takes the rest, so the last
    // value is added before the loop ends.
    auto separator = text.find(", ");
    values.emplace_back(text.substr(0, separator));
    // Returning here, after the add, is the only way out of the loop; each pass shortens the text
    // by at least two characters, so the loop always ends.
    if (separator == std::string_view::npos) return values;
    // Skips the comma and the blank; a text ending in ", " leaves an empty remainder, which
    // becomes one last empty value.
    text.remove_prefix(separator + 2);
  }
}

}  // namespace

// Adds a property with its defaults, or returns false and changes nothing when the name is already
// registered.
bool AppConfigurationImpl::AddProperty(const std::string& name, ConfigPropertyType type,
                                       const std::string& defaultText) {
  // emplace inserts only when the name is new, storing the position the property is about to take:
  // with 3 properties already, the new one is at index 3. On a repeat, .second is false and the
  // earlier property stays as it was.
  if (!propertyIndex.emplace(name, properties.size()).second) return false;
  ConfigProperty property;
  property.name = name;
  // The type fixes where LocateProperty sends the property; a type with no location is kept in the
  // list but never loaded or saved.
  property.type = type;
  // The defaults become the inherited values, the ones a save compares against, so until another
  // directory sets them a property still at its default is removed from the user's configuration
  // rather than written.
  property.inherited = SplitDefault(defaultText);
  property.values = property.inherited;
  // One zero flag per value, so every default starts unlocked and each value has its flag; locks
  // come only from directories read by Load.
  property.readonly.assign(property.values.size(), 0);
  // Pushed after the index entry was made, so the position stored there is the one this push_back
  // fills.
  properties.push_back(std::move(property));
  NoteChange();
  ForgetWrittenBack(name);  // a cache entry left from before shows in no text of the new property
  return true;
}

// Returns true even when some row was refused as a repeat, since each AddProperty result is
// dropped.
bool AppConfigurationImpl::RegisterDefaults() {
  // Reserving the table's length up front lets all the push_backs below run without moving the
  // vector.
  properties.reserve(std::size(kRegistrations));
  for (const auto& registration : kRegistrations) {
    // After ClearProperties, as Load calls it, every name is new; without clearing first, each
    // name already present is refused and its current values and locks stay.
    AddProperty(registration.name, registration.type, registration.defaultText);
  }
  return true;
}

// Empties the list and its name index together, so no index entry is left pointing past the end of
// the emptied list.
void AppConfigurationImpl::ClearProperties() {
  properties.clear();
  propertyIndex.clear();
  NoteChange();
}

}  // namespace Kvn
