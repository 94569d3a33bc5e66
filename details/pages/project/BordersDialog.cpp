#include "pages/project/BordersDialog.h"

#include <kvn/ConfigValues.h>
#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>
#include <kvsettings/PropertyDefinitions.h>
#include <kvsettings/SymbolAttributeReader.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "pages/base/GridUpdateBatch.h"
#include "pages/base/PageControls.h"
#include "pages/project/AttributeDialog.h"
#include "pages/project/CustomBorderDialog.h"
#include "resource.h"

namespace kvsettings {

namespace {

struct StandardSheet {
  const char* label;
  const char* sheetId;
};

const StandardSheet kStandardSheets[] = {
    {"A Landscape", "ASHEETL"},   {"A Portrait", "ASHEETP"},   {"B Landscape", "BSHEETL"},
    {"B Portrait", "BSHEETP"},    {"C Landscape", "CSHEETL"},  {"C Portrait", "CSHEETP"},
    {"D Landscape", "DSHEETL"},   {"D Portrait", "DSHEETP"},   {"E Landscape", "ESHEETL"},
    {"E Portrait", "ESHEETP"},    {"F Landscape", "FSHEETL"},  {"F Portrait", "FSHEETP"},
    {"A0 Landscape", "A0SHEETL"}, {"A0 Portrait", "A0SHEETP"}, {"A1 Landscape", "A1SHEETL"},
    {"A1 Portrait", "A1SHEETP"},  {"A2 Landscape", "A2SHEETL"}, {"A2 Portrait", "A2SHEETP"},
    {"A3 Landscape", "A3SHEETL"}, {"A3 Portrait", "A3SHEETP"}, {"A4 Landscape", "A4SHEETL"},
    {"A4 Portrait", "A4SHEETP"},
};

bool IsCustomKey(const std::string& key) { return key.find('x') != std::string::npos; }

// Whether a key of the sheet map is one of the grid's rows: a standard
// sheet id with or without its "1", or a custom size.
bool IsRowKey(const std::string& key) {
  return IsCustomKey(key) || std::any_of(std::begin(kStandardSheets), std::end(kStandardSheets),
                                         [&key](const StandardSheet& sheet) {
                                           std::string id = sheet.sheetId;
                                           return key == id || key == id + "1";
                                         });
}

// The id of a custom size: width and height in whole mils.
std::string CustomSheetId(float width, float height, Kvn::Metrics::Unit unit) {
  const auto mils = [unit](float size) {
    return std::to_string(Kvn::Metrics::Convert(static_cast<double>(size), unit).To(Kvn::Metrics::Resolution::Mil));
  };
  return mils(width) + "x" + mils(height) + "SHEET";
}

// A chooser's symbol text: the library before the first ":", the symbol
// after it up to the first ".".
void SplitSymbolText(const std::string& text, std::string& library, std::string& symbol) {
  std::size_t colon = text.find(':');
  library = text.substr(0, colon);
  std::size_t start = colon == std::string::npos ? 0 : colon + 1;
  std::size_t dot = text.find('.', start);
  symbol = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
}

}  // namespace

// The page's run-time record names CDialog as its base, as every page's does.
IMPLEMENT_DYNAMIC(CBordersDialog, CDialog)

BEGIN_MESSAGE_MAP(CBordersDialog, CEditorPage)
  ON_BN_CLICKED(IDC_ADD_CUSTOM, OnAddCustom)
  ON_BN_CLICKED(IDC_DELETE_CUSTOM, OnDeleteCustom)
  ON_BN_CLICKED(IDC_BORDER_PROPERTIES, OnProperties)
END_MESSAGE_MAP()

CBordersDialog::CBordersDialog(CWnd*) : CEditorPage({IDD_BORDERS, "Borders", "KV_SETUP_SETTINGS_PROJECT"}) {
  grid_.SetPage(this);
}

void CBordersDialog::SetProjectConfiguration(CProjectConfiguration* context) {
  context_ = context;
  grid_.SetContext(context);
}

IBorderSymbolsStore& CBordersDialog::Store() const { return *context_->borderSymbols; }

void CBordersDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_ADD_CUSTOM, addCustom_);
  DDX_Control(dx, IDC_DELETE_CUSTOM, deleteCustom_);
  DDX_Control(dx, IDC_BORDER_PROPERTIES, properties_);
}

BOOL CBordersDialog::OnInitDialog() {
  grid_.SubclassDlgItem(IDC_BORDERS_GRID, this);
  CGridUpdateBatch batch(grid_);
  grid_.Initialize();
  CEditorPage::OnInitDialog();
  deleteCustom_.EnableWindow(FALSE);
  const IBorderSymbolsStore::Sheets& sheets = Store().GetSheets();
  for (const StandardSheet& sheet : kStandardSheets) grid_.AddSheetRow(sheet.label, sheet.sheetId, sheets);
  for (const auto& [key, symbol] : sheets) {
    if (IsCustomKey(key)) grid_.AddCustomSheetRow(key, sheets);
  }
  appliedAttributes_ = std::make_unique<IBorderSymbolsStore::Attributes>(Store().GetAttributes());
  return TRUE;
}

bool CBordersDialog::OnPageApply() {
  if (!appliedAttributes_) return true;  // no rows were loaded: nothing to write
  // Keys no row shows stay as they are: the rows cannot give them back.
  IBorderSymbolsStore::Sheets& sheets = Store().GetSheets();
  std::erase_if(sheets, [](const auto& entry) { return IsRowKey(entry.first); });
  grid_.WriteSheets(sheets);
  Store().Save(context_->project->GetBorderSymbolsFile(true));
  *appliedAttributes_ = Store().GetAttributes();
  modified_ = false;
  return true;
}

bool CBordersDialog::OnPageCancel() {
  if (appliedAttributes_) Store().GetAttributes() = *appliedAttributes_;
  return true;
}

bool CBordersDialog::QueryLeavePage() {
  if (modified_ && AskToSaveChanges(*this, "Borders")) OnPageApply();
  return true;
}

void CBordersDialog::OnAddCustom() {
  CCustomBorderDialog dialog(this);
  dialog.SetAppConfiguration(store_);
  if (dialog.DoModal() != IDOK) return;
  std::string sheetId = CustomSheetId(dialog.Width(), dialog.Height(), GetConfigUnit(*store_));
  grid_.AddSheetRow(sheetId, sheetId, Store().GetSheets());
  modified_ = true;
}

void CBordersDialog::OnDeleteCustom() {
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (grid_.GetCurrentCell(row, col) && grid_.IsCustomRow(row)) {
    grid_.DeleteRow(row);
    EnableDeleteCustom(grid_.GetCurrentCell(row, col) && grid_.IsCustomRow(row));
  }
  modified_ = true;
}

// The properties the grid's symbols define (those the project knows, none
// starting with "@"), overridden by the values the store keeps. After the
// dialog the store keeps what the user added or changed and every stored
// value still there; a symbol's value left as it was is not stored.
void CBordersDialog::OnProperties() {
  IBorderSymbolsStore::Sheets symbols;
  grid_.WriteSheets(symbols);
  CAttributeDialog::Values shown;
  for (const auto& [key, text] : symbols) {
    if (text.empty()) continue;
    std::string library;
    std::string symbol;
    SplitSymbolText(text, library, symbol);
    ISymbolAttributeReader::Attributes attributes;
    context_->symbolReader->ReadSymbolAttributes(library, symbol, attributes);
    for (const auto& [name, value] : attributes) {
      if (context_->propertyDefinitions->IsDefined(name) && !name.starts_with('@')) shown[name] = value;
    }
  }
  IBorderSymbolsStore::Attributes& stored = Store().GetAttributes();
  for (const auto& [name, value] : stored) shown[name] = value;

  CAttributeDialog dialog(nullptr);
  dialog.SetValues(shown);
  dialog.SetValueLists(Store().GetAttributeLists());
  if (dialog.DoModal() != 0) {
    CAttributeDialog::Values edited;
    dialog.GetValues(edited);
    IBorderSymbolsStore::Attributes kept;
    for (const auto& [name, value] : edited) {
      auto before = shown.find(name);
      if (before == shown.end() || before->second != value || stored.contains(name)) kept[name] = value;
    }
    stored = std::move(kept);
  }
  modified_ = true;
}

}  // namespace kvsettings
