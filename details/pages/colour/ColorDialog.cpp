/*
 * Lists colour schemes, shows the chosen one in the grid and the preview, and writes it back.
 * LoadRules makes the stored SCREEN and PRINTER palettes scheme 0, then appends the standard
 * file's schemes. Choosing a scheme copies both palettes into the grid, which Export and the
 * preview read. StoreRules writes schemes_[current_] rather than the grid's colours, and only when
 * its palettes differ from stored_.
 */
#include "pages/colour/ColorDialog.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>
#include <mfc/afxwin.h>
#include <mfc/filedialog.h>
#include <win32/sysmetrics.h>

#include <array>
#include <cstdlib>

#include "pages/base/GridUpdateBatch.h"
#include "pages/colour/ColorSchemeReader.h"
#include "pages/colour/ColourFileMessage.h"
#include "pages/colour/ColorSchemeWriter.h"
#include "pages/colour/SchematicSample.h"
#include "resource.h"

namespace kvsettings {

namespace {

constexpr const char* kSchemeFilter = "Scheme files (*.scm)|*.scm|All Files (*.*)|*.*||";
constexpr const char* kCurrentColors = "Current Colors";
// A background index of 255 in the screen set stands for the window colour.
constexpr long kWindowBackground = 255;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The objects and layers the preview draws.
constexpr const char* kPreviewObjects[] = {"BOX", "PIN", "NET", "LABEL", "ATTRIBUTE", "TEXT", "CIRCLE"};
constexpr const char* kPreviewLayers[] = {"BACKGROUND", "BORDER"};

// The 16 colours of a palette setting, each "0xRRGGBB"; missing ones black.
void ReadColorProperty(Kvn::iAppConfiguration& store, const char* name, std::array<COLORREF, kPaletteSize>& colors) {
  std::vector<std::string> values;
  GetConfigValues(store, name, values);
  // Filled with black first, so a setting with fewer values leaves the remaining entries black;
  // values past kPaletteSize are ignored.
  colors.fill(kBlack);
  for (std::size_t i = 0; i < values.size() && i < colors.size(); ++i) colors[i] = Kvn::ColorFromText(values[i]);
}

void WriteColorProperty(Kvn::iAppConfiguration& store, const char* name, const std::array<COLORREF, kPaletteSize>& colors) {
  std::vector<std::string> texts;
  for (COLORREF color : colors) texts.push_back(Kvn::ColorToText(color));
  SetConfigValues(store, name, texts);
}

bool SamePalettes(const ColorScheme& a, const ColorScheme& b) {
  // Names are ignored, so a standard scheme with the stored colours counts as unmodified.
  return a.screenColors == b.screenColors && a.printerColors == b.printerColors;
}

// The scheme name Export writes: the file's name up to its first ".".
std::string SchemeNameOf(const std::string& path) {
  std::size_t folder = path.find_last_of("\\/");
  std::string file = folder == std::string::npos ? path : path.substr(folder + 1);
  // For example, "C:\s\night.v2.scm" gives "night"; a file name without any dot gives an empty
  // name.
  std::size_t dot = file.find('.');
  return dot == std::string::npos ? std::string() : file.substr(0, dot);
}

std::string StandardSchemesPath() {
  const char* home = std::getenv("QMB_HOME");
  return std::string(home ? home : "") + "\\standard\\colors.def";
}

}  // namespace

IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

BEGIN_MESSAGE_MAP(CColorDialog, CEditorPage)
  ON_CBN_SELCHANGE(IDC_SCHEME_COMBO, OnSchemeSelected)
  ON_BN_CLICKED(IDC_SCREEN_COLORS, OnScreen)
  ON_BN_CLICKED(IDC_PRINTER_COLORS, OnPrinter)
  ON_BN_CLICKED(IDC_IMPORT_SCHEME, OnImport)
  ON_BN_CLICKED(IDC_EXPORT_SCHEME, SaveColorScheme)
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CColorDialog::CColorDialog(CWnd*) : CEditorPage({IDD_COLOR_SCHEMES, "Color Schemes"}), grid_(*this) {}

void CColorDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_COLOR_PREVIEW, previewButton_);
  DDX_Control(dx, IDC_SCHEME_COMBO, schemeCombo_);
  DDX_Control(dx, IDC_SCREEN_COLORS, screenRadio_);
  DDX_Control(dx, IDC_PRINTER_COLORS, printerRadio_);
  DDX_CBString(dx, IDC_SCHEME_COMBO, schemeText_);
}

BOOL CColorDialog::OnInitDialog() {
  // The grid is subclassed and initialised before the base OnInitDialog, all within one batch that
  // lives until the function returns.
  grid_.SubclassDlgItem(IDC_COLORS_GRID, this);
  CGridUpdateBatch batch(grid_);
  grid_.Initialize();
  CEditorPage::OnInitDialog();
  return TRUE;
}

void CColorDialog::LoadRules(Kvn::iAppConfiguration& store) {
  for (const char* object : kPreviewObjects) previewReferences_[object] = ReadObjectPaletteReference(store, object);
  for (const char* layer : kPreviewLayers) previewReferences_[layer] = ReadLayerPaletteReference(store, layer);
  // Screen is checked before the schemes load, so OnSchemeSelected first shows the screen set.
  screenRadio_.SetCheck(BST_CHECKED);
  stored_.name = kCurrentColors;
  ReadColorProperty(store, "SCREEN", stored_.screenColors);
  ReadColorProperty(store, "PRINTER", stored_.printerColors);
  // The stored palettes are scheme 0, so selecting the first entry shows the colours stored now.
  schemes_.push_back(stored_);
  LoadColorSchemes(StandardSchemesPath());
}

void CColorDialog::StoreRules(Kvn::iAppConfiguration& store) {
  if (!IsPageModified()) return;  // the stored palettes stay in their own spelling
  // current_ is at least 0 here, because IsPageModified returned true.
  const ColorScheme& chosen = schemes_[static_cast<std::size_t>(current_)];
  WriteColorProperty(store, "SCREEN", chosen.screenColors);
  WriteColorProperty(store, "PRINTER", chosen.printerColors);
  ReadColorProperty(store, "SCREEN", stored_.screenColors);  // locked values stay as they were
  ReadColorProperty(store, "PRINTER", stored_.printerColors);
}

bool CColorDialog::IsPageModified() {
  // While no scheme has been chosen (current_ is -1), the page counts as unmodified.
  return current_ >= 0 && !SamePalettes(schemes_[static_cast<std::size_t>(current_)], stored_);
}

bool CColorDialog::IsScreenShown() const { return screenRadio_.GetCheck() == BST_CHECKED; }

void CColorDialog::RepaintPreview() {
  previewButton_.Invalidate();
  previewButton_.UpdateWindow();
}

void CColorDialog::LoadColorSchemes(const std::string& path) {
  // Every other outcome relists the combo and selects entry 0, so even an import puts the grid
  // back to "Current Colors".
  if (::LoadColorSchemes(path, schemes_).outcome == SchemeFileResult::Outcome::Malformed) return;
  schemeCombo_.ResetContent();
  for (const ColorScheme& scheme : schemes_) schemeCombo_.AddString(scheme.name.c_str());
  schemeCombo_.SetCurSel(0);
  OnSchemeSelected();
}

void CColorDialog::OnSchemeSelected() {
  UpdateData(TRUE);
  int selected = schemeCombo_.GetCurSel();
  // Without a selection (CB_ERR), the previous scheme and the grid stay as they were.
  if (selected < 0) return;
  current_ = selected;
  CGridUpdateBatch batch(grid_);
  const ColorScheme& scheme = schemes_[static_cast<std::size_t>(selected)];
  for (int entry = 0; entry < kPaletteSize; ++entry) {
    grid_.SetScreenColor(entry, scheme.screenColors[static_cast<std::size_t>(entry)]);
    grid_.SetPrinterColor(entry, scheme.printerColors[static_cast<std::size_t>(entry)]);
  }
  RepaintPreview();
  // Set 1 is the screen palette and 0 the printer one, matching OnScreen and OnPrinter.
  grid_.ShowColorSet(IsScreenShown() ? 1 : 0);
}

void CColorDialog::OnScreen() {
  RepaintPreview();
  grid_.ShowColorSet(1);
}

void CColorDialog::OnPrinter() {
  RepaintPreview();
  grid_.ShowColorSet(0);
}

void CColorDialog::OnImport() {
  CFileDialog dialog(TRUE, "scm", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kSchemeFilter);
  dialog.m_ofn.lpstrTitle = "Load Color Scheme";
  if (dialog.DoModal() != IDOK) return;
  LoadColorSchemes(static_cast<LPCSTR>(dialog.GetPathName()));
}

void CColorDialog::SaveColorScheme() {
  UpdateData(TRUE);
  // Export needs scheme text in the combo and a store to pass on; otherwise nothing happens.
  if (schemeText_.IsEmpty() || !store_) return;
  CFileDialog dialog(FALSE, "scm", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kSchemeFilter);
  dialog.m_ofn.lpstrTitle = "Save Color Scheme";
  if (dialog.DoModal() != IDOK) return;
  std::string path = static_cast<LPCSTR>(dialog.GetPathName());
  const std::string name = SchemeNameOf(path);
  // For example, if LongestSchemeName() were 8, "midnight2.scm" gives a name of 9 characters, so
  // the message is shown and nothing is written.
  if (name.size() > LongestSchemeName()) {
    ShowColourFileMessage(IDS_SCHEME_NAME_TOO_LONG, path, static_cast<int>(LongestSchemeName()));
    return;
  }
  ColorScheme shown;
  // The exported colours come from the grid, so single picks made there go into the file.
  for (int entry = 0; entry < kPaletteSize; ++entry) {
    shown.screenColors[static_cast<std::size_t>(entry)] = grid_.GetScreenColor(entry);
    shown.printerColors[static_cast<std::size_t>(entry)] = grid_.GetPrinterColor(entry);
  }
  if (!::SaveColorScheme(path, name, shown, *store_)) ShowColourFileMessage(IDS_SCHEME_FILE_UNWRITABLE, path);
}

void CColorDialog::OnDrawItem(int id, DRAWITEMSTRUCT* draw) {
  if (id == IDC_COLOR_PREVIEW)
    DrawPreview(*draw);
  else
    CEditorPage::OnDrawItem(id, draw);
}

COLORREF CColorDialog::PreviewColor(const std::string& object, bool screen) const {
  auto found = previewReferences_.find(object);
  // An object without a reference read in LoadRules uses a default PaletteReference.
  PaletteReference reference = found == previewReferences_.end() ? PaletteReference{} : found->second;
  // A direct colour takes precedence over any palette index.
  if (reference.color) return *reference.color;
  // An index outside the palette has no colour of its own.
  if (reference.index < 0 || reference.index >= kPaletteSize) return kBlack;
  auto entry = static_cast<int>(reference.index);
  // Read from the grid, so the preview follows picks that have not been applied.
  return screen ? grid_.GetScreenColor(entry) : grid_.GetPrinterColor(entry);
}

void CColorDialog::DrawPreview(const DRAWITEMSTRUCT& draw) {
  bool screen = IsScreenShown();
  SchematicSampleColors colors;
  auto background = previewReferences_.find("BACKGROUND");
  // Only an index reference of exactly 255 selects the window colour; without this case, index 255
  // lies outside the palette and PreviewColor would give black.
  bool windowBackground = background != previewReferences_.end() && !background->second.color &&
                          background->second.index == kWindowBackground;
  // The printer preview uses a white background, whatever the references say.
  if (!screen)
    colors.background = kWhite;
  else if (windowBackground)
    colors.background = GetSysColor(COLOR_WINDOW);
  else
    colors.background = PreviewColor("BACKGROUND", true);
  // The remaining parts take their colour from the set being shown.
  colors.border = PreviewColor("BORDER", screen);
  colors.box = PreviewColor("BOX", screen);
  colors.pin = PreviewColor("PIN", screen);
  colors.net = PreviewColor("NET", screen);
  colors.label = PreviewColor("LABEL", screen);
  colors.attribute = PreviewColor("ATTRIBUTE", screen);
  colors.text = PreviewColor("TEXT", screen);
  colors.circle = PreviewColor("CIRCLE", screen);
  DrawSchematicSample(draw, colors);
}

}  // namespace kvsettings
