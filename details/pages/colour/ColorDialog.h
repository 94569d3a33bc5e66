#pragma once
// The "Color Schemes" page: the screen and printer palettes ("SCREEN",
// "PRINTER") chosen as a whole from named schemes: the colours stored now
// ("Current Colors"), the standard schemes of "colors.def" in the
// installation's "standard" folder, and schemes imported from "*.scm"
// files. The chosen scheme shows in the colours grid, where single colours
// can be picked for the preview and for Export; Apply stores the chosen
// scheme as it was read. Not the common colour dialog (::CColorDialog).
#include <map>
#include <string>
#include <vector>

#include "pages/colour/ColorScheme.h"
#include "pages/colour/ColorsGrid.h"
#include "pages/colour/PaletteReference.h"
#include "pages/base/EditorPage.h"

namespace kvsettings {

class CColorDialog : public CEditorPage {
  DECLARE_DYNAMIC(CColorDialog)
 public:
  explicit CColorDialog(CWnd* parent);

  BOOL OnInitDialog() override;
  // The chosen scheme differs from the palettes stored last.
  bool IsPageModified() override;

  bool IsScreenShown() const;
  void RepaintPreview();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void LoadRules(Kvn::iAppConfiguration& store) override;
  void StoreRules(Kvn::iAppConfiguration& store) override;

 private:
  void OnSchemeSelected();
  void OnScreen();
  void OnPrinter();
  void OnImport();
  void SaveColorScheme();  // Export
  void OnDrawItem(int id, DRAWITEMSTRUCT* draw);

  // Appends the file's schemes; unless a line was malformed, the combo box
  // lists every scheme again with the first selected.
  void LoadColorSchemes(const std::string& path);
  void DrawPreview(const DRAWITEMSTRUCT& draw);
  COLORREF PreviewColor(const std::string& object, bool screen) const;

  std::vector<ColorScheme> schemes_;
  int current_ = -1;  // the chosen scheme's place in schemes_
  ColorScheme stored_;  // the palettes as the store held them last
  CComboBox schemeCombo_;
  CString schemeText_;
  CButton previewButton_;
  CButton screenRadio_;
  CButton printerRadio_;
  CColorsGrid grid_;
  std::map<std::string, PaletteReference> previewReferences_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
