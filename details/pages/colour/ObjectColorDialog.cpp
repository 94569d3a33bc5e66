/*
 * Builds the Objects page. It fills a schematic grid from a fixed table of row kinds and column
 * flags, and an ICT grid from a table of default colours. It switches which grid and which preview
 * are shown, and loads or saves both grids' colours as a colour-schema file. OnInitDialog has to
 * run first, because it attaches the grids and adds their rows. Load and save both store every row
 * before they open the file dialog, and they reach the rows through ForEachRow.
 */
#include "pages/colour/ObjectColorDialog.h"

#include <kvn/ConfigValues.h>
#include <mfc/filedialog.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pages/base/GridUpdateBatch.h"
#include "pages/colour/ColorSchemaFile.h"
#include "pages/colour/ColorText.h"
#include "pages/colour/ColourFileMessage.h"
#include "pages/colour/MappingGrid.h"
#include "pages/colour/MappingRow.h"
#include "pages/editor/SplitText.h"
#include "resource.h"

namespace kvsettings {

namespace {

// Pairs of description and pattern are separated by '|', and the list ends with "||" as
// CFileDialog expects.
constexpr const char* kSchemaFilter = "Korvane Color Schema (*.kvc)|*.kvc|All Files (*.*)|*.*||";
// A name typed without an extension gets the one the filter names.
constexpr const char* kSchemaExtension = "kvc";
// This setting holds the path of the schema file saved last. Save writes it and load offers it.
constexpr const char* kLastSchema = "MRU_SCHEMA";

using AddRow = void (CMappingGrid::*)(const std::string&, const std::string&, int, int, int, int, int, int);

// A schematic row: how it is added, and the columns it has (1) or lacks (-1):
// colour, text colour, fill, line, font, width.
struct SchematicRow {
  const char* label;
  const char* key;
  AddRow add;
  // The flags follow the order the Add functions take them in. For example, Bus {1, -1, 1, 1, -1,
  // 1} has colour, fill, line and width columns, but no text colour and no font.
  int columns[6];
};

// Each row kind is added through a member-function pointer, so one table can describe all three
// kinds.
constexpr AddRow kLayer = &CMappingGrid::AddLayerRow;
constexpr AddRow kObject = &CMappingGrid::AddObjectRow;
constexpr AddRow kTextLayer = &CMappingGrid::AddTextLayerRow;

// Rows are added in this order. A row's label, after MapItemName, is the name it has in a schema
// file.
const SchematicRow kSchematicRows[] = {
    {"Annotation", "ANNOTATION_LAYER", kLayer, {1, -1, -1, -1, -1, -1}},
    {"Arc", "ARC", kObject, {1, -1, 1, 1, -1, -1}},
    {"Background", "BACKGROUND_LAYER", kLayer, {1, -1, -1, -1, -1, -1}},
    {"Border", "BORDER_LAYER", kLayer, {1, -1, -1, -1, -1, -1}},
    {"Box", "BOX", kObject, {1, -1, 1, 1, -1, -1}},
    {"Bus", "BUS", kObject, {1, -1, 1, 1, -1, 1}},
    {"Circle", "CIRCLE", kObject, {1, -1, 1, 1, -1, -1}},
    {"Component", "COMPONENT", kObject, {1, -1, 1, 1, -1, -1}},
    {"Grid", "GRID_LAYER", kLayer, {1, -1, -1, -1, -1, -1}},
    {"Highlight", "HIGHLIGHT_LAYER", kLayer, {1, -1, 1, 1, -1, -1}},
    {"Line", "LINE", kObject, {1, -1, 1, 1, -1, 1}},
    {"Name", "LABEL", kTextLayer, {1, -1, -1, -1, 1, -1}},
    {"Net", "NET", kObject, {1, -1, 1, 1, -1, 1}},
    {"Pin", "PIN", kObject, {1, -1, 1, 1, -1, -1}},
    {"Property", "ATTRIBUTE", kObject, {1, -1, -1, -1, 1, -1}},
    {"Selection", "SELECTION_LAYER", kLayer, {1, -1, -1, -1, -1, -1}},
    {"Text", "TEXT", kTextLayer, {1, -1, -1, -1, 1, -1}},
    {"Unplaced component", "UNPLACEDCOMPONENT_LAYER", kLayer, {1, -1, -1, -1, -1, -1}},
};

struct IctRow {
  const char* label;
  const char* key;
  COLORREF color;
};

// Every ICT row is added with its colour from this table and a last argument of 0.
const IctRow kIctRows[] = {
    {"Block", "COMPONENT", 0x80B0E0},      {"Bus", "BUS", 0x0060C0},
    {"Diff Pair", "DIFFPAIR", 0xE02020},   {"Editable Block", "FUB", 0x80B0E0},
    {"Editable Cell", "EDITCELL", 0xE0E0E0}, {"FPGA", "FPGA", 0x80B0E0},
    {"Global Net", "NETS", 0xE02020},      {"Group", "GROUP", 0x0040C0},
    {"Highlight", "HIGHLIGHT_LAYER", 0xFF00FF}, {"Invalid Cell", "INVALIDCELL", 0xB0B0B0},
    {"Net", "NET", 0xE02020},              {"Pin", "PIN", 0x80B0E0},
    {"Port", "PORT", 0x0040C0},            {"Symbol", "SYMBOL", 0x80B0E0},
    {"View", "BLOCK", 0x0060C0},
};

// The rows of a grid in row order.
template <class Visit>
void ForEachRow(CMappingGrid& grid, const Visit& visit) {
  // Indices run from 1 to GetRowCount inclusive, and an index that gives no row is skipped.
  for (int index = 1; index <= grid.GetRowCount(); ++index)
    if (CMappingRow* row = grid.GetRowByIndex(index)) visit(*row);
}

// The first folder WDIR names, where a schema is saved unless the user goes
// elsewhere.
std::string FirstWorkingDirectory() {
  // An unset WDIR is split as an empty text. Of the ';'-separated folders, only the first is used.
  const char* wdir = std::getenv("WDIR");
  std::vector<CString> folders;
  SplitText(wdir ? wdir : "", ';', folders);
  return static_cast<LPCSTR>(folders.front());
}

}  // namespace

IMPLEMENT_DYNAMIC(CObjectColorDialog, CDialog)

BEGIN_MESSAGE_MAP(CObjectColorDialog, CEditorPage)
  ON_WM_DRAWITEM()
  ON_BN_CLICKED(IDC_SCHEMATIC_VIEW, OnViewSwitch)
  ON_BN_CLICKED(IDC_ICT_VIEW, OnViewSwitch)
  ON_BN_CLICKED(IDC_LOAD_SCHEMA, OnLoadScheme)
  ON_BN_CLICKED(IDC_SAVE_SCHEMA, OnSaveScheme)
END_MESSAGE_MAP()

CObjectColorDialog::CObjectColorDialog(CWnd*)
    : CEditorPage({IDD_OBJECTS, "Objects", "KV_SETUP_SETTINGS_DISPLAY_OBJECTS"}),
      schematicGrid_(std::make_unique<CMappingGrid>(this)),
      ictGrid_(std::make_unique<CMappingGrid>(this)) {
  // The row-colour members look the grids up under these same names, "KV" and "ICT".
  gridSwitch_.Add("KV", schematicGrid_.get());
  gridSwitch_.Add("ICT", ictGrid_.get());
}

CObjectColorDialog::~CObjectColorDialog() = default;

void CObjectColorDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_COLOR_PREVIEW, previewButton_);
  DDX_Control(dx, IDC_LOAD_SCHEMA, loadSchemeButton_);
  DDX_Control(dx, IDC_SAVE_SCHEMA, saveSchemeButton_);
  DDX_Control(dx, IDC_ICT_VIEW, ictRadio_);
  DDX_Control(dx, IDC_SCHEMATIC_VIEW, schematicRadio_);
}

BOOL CObjectColorDialog::OnInitDialog() {
  // schematicBatch and ictBatch stay alive until OnInitDialog returns, so they span the whole rest
  // of the setup, including the base initialisation.
  schematicGrid_->SubclassDlgItem(IDC_SCHEMATIC_GRID, this);
  CGridUpdateBatch schematicBatch(*schematicGrid_);
  schematicGrid_->SetConfiguration(store_);
  schematicGrid_->Initialize();
  for (const SchematicRow& row : kSchematicRows) {
    // Calls the table's Add function on the grid with the six column flags in order.
    const int* c = row.columns;
    ((*schematicGrid_).*row.add)(row.label, row.key, c[0], c[1], c[2], c[3], c[4], c[5]);
  }
  ictGrid_->SubclassDlgItem(IDC_ICT_GRID, this);
  CGridUpdateBatch ictBatch(*ictGrid_);
  ictGrid_->SetConfiguration(store_);
  ictGrid_->Initialize();
  for (const IctRow& row : kIctRows) ictGrid_->AddIctObjectRow(row.label, row.key, static_cast<int>(row.color), 0);
  // Each preview reads its colours through its row-colour member, which finds the rows through
  // gridSwitch_.
  schematicPreview_ = std::make_unique<CKvPreview>(schematicRows_);
  ictPreview_ = std::make_unique<CICEPreview>(ictRows_);
  previewSwitch_.Add("KVN", schematicPreview_.get());
  previewSwitch_.Add("ICT", ictPreview_.get());
  // Add left "ICT" current, so "KVN" is selected to match the schematic grid that is shown first.
  previewSwitch_.Select("KVN");
  schematicGrid_->ShowWindow(SW_SHOW);
  ictGrid_->ShowWindow(SW_HIDE);
  CEditorPage::OnInitDialog();
  schematicRadio_.SetCheck(BST_CHECKED);
  return TRUE;
}

// Each row writes its own setting, and the store argument is not used here.
void CObjectColorDialog::StoreRules(Kvn::iAppConfiguration&) {
  schematicGrid_->StoreRows();
  ictGrid_->StoreRows();
}

bool CObjectColorDialog::ValidateGrids() {
  schematicGrid_->Invalidate();
  ictGrid_->Invalidate();
  // Both grids are validated even when the first one fails, so each can show its own message.
  bool schematicValid = schematicGrid_->ValidateRows();
  bool ictValid = ictGrid_->ValidateRows();
  return schematicValid && ictValid;
}

void CObjectColorDialog::ShowView(bool schematic) {
  previewSwitch_.Select(schematic ? "KVN" : "ICT");
  schematicGrid_->ShowWindow(schematic ? SW_SHOW : SW_HIDE);
  ictGrid_->ShowWindow(schematic ? SW_HIDE : SW_SHOW);
}

void CObjectColorDialog::OnViewSwitch() {
  // Both radio buttons come here, and only the schematic radio's check decides the view.
  ShowView(schematicRadio_.GetCheck() == BST_CHECKED);
  RepaintPreview();
}

void CObjectColorDialog::RepaintPreview() {
  // UpdateWindow right after Invalidate makes the button repaint at once, through OnDrawItem.
  previewButton_.Invalidate();
  previewButton_.UpdateWindow();
}

void CObjectColorDialog::OnDrawItem(int id, DRAWITEMSTRUCT* draw) {
  // Only the preview button is drawn by the switch. Every other owner-drawn item goes to the base
  // page.
  if (id == IDC_COLOR_PREVIEW)
    previewSwitch_.DrawCurrent(draw);
  else
    CEditorPage::OnDrawItem(id, draw);
}

void CObjectColorDialog::OnLoadScheme() {
  if (!store_) return;
  // Rows are stored before the file dialog opens, so grid edits reach the store even when the load
  // is cancelled.
  StoreRules(*store_);
  schematicGrid_->SetCurrentCell(1, 0);
  ictGrid_->SetCurrentCell(1, 0);
  // The file saved last is offered again; only without one does the dialog
  // start in the installation's "standard" folder.
  std::vector<std::string> last;
  GetConfigValues(*store_, kLastSchema, last);
  const char* home = std::getenv("QMB_HOME");
  // For example, with no remembered file and QMB_HOME unset, the dialog starts in "\standard".
  std::string folder = last.empty() ? std::string(home ? home : "") + "\\standard" : last.front();
  CFileDialog dialog(TRUE, kSchemaExtension, last.empty() ? nullptr : last.front().c_str(), 0, kSchemaFilter);
  dialog.m_ofn.lpstrTitle = "Load Schema File";
  // The dialog keeps only this pointer, so folder must stay alive through DoModal.
  dialog.m_ofn.lpstrInitialDir = folder.c_str();
  if (dialog.DoModal() != IDOK) return;
  CColorSchemaFile schema;
  // A file that fails to load changes no cell, but the preview is still repainted.
  if (schema.Load(static_cast<LPCSTR>(dialog.GetPathName()))) {
    CGridUpdateBatch schematicBatch(*schematicGrid_);
    CGridUpdateBatch ictBatch(*ictGrid_);
    // Schematic labels are mapped through MapItemName before the lookup, while ICT labels are
    // looked up as they are. Rows with no matching item keep their cells.
    auto fill = [&](const char* category, bool mapNames) {
      return [&schema, category, mapNames](CMappingRow& row) {
        std::string name = row.GetLabel();
        if (mapNames) CColorSchemaFile::MapItemName(name);
        if (const SchemaItem* item = schema.Find(category, name)) row.FillCells(item->GetColor(), item->GetText());
      };
    };
    ForEachRow(*schematicGrid_, fill("schematic", true));
    ForEachRow(*ictGrid_, fill("ict", false));
  }
  RepaintPreview();
}

void CObjectColorDialog::OnSaveScheme() {
  if (!store_) return;
  StoreRules(*store_);
  // The save dialog starts in the first WDIR folder, not in the folder of the remembered file.
  std::string folder = FirstWorkingDirectory();
  CFileDialog dialog(FALSE, kSchemaExtension, nullptr, OFN_OVERWRITEPROMPT, kSchemaFilter);
  dialog.m_ofn.lpstrTitle = "Save Schema File";
  dialog.m_ofn.lpstrInitialDir = folder.c_str();
  if (dialog.DoModal() != IDOK) return;
  std::string path = static_cast<LPCSTR>(dialog.GetPathName());
  CColorSchemaFile schema;
  auto collect = [&schema](const char* category, bool mapNames) {
    return [&schema, category, mapNames](CMappingRow& row) {
      std::string name = row.GetLabel();
      if (mapNames) CColorSchemaFile::MapItemName(name);
      // Both colours come from the row's own getters, so a text row, whose text colour is its
      // colour, writes the same text twice.
      schema.Set(category, name, FormatColorText(static_cast<COLORREF>(row.GetColor())),
                 FormatColorText(static_cast<COLORREF>(row.GetTextColor())));
    };
  };
  ForEachRow(*schematicGrid_, collect("KV", true));
  ForEachRow(*ictGrid_, collect("ICT", false));
  // Only a file that was written is remembered.
  if (!schema.Save(path)) {
    ShowColourFileMessage(IDS_SCHEME_FILE_UNWRITABLE, path);
    return;
  }
  // The one path replaces the setting's values, and the store is saved at once.
  SetConfigValues(*store_, kLastSchema, {path});
  store_->Save();
}

}  // namespace kvsettings
