#pragma once
// The "New Sheet" page: the size of a new sheet (ten standard sizes, the
// sizes of the project's border symbols, or a custom width and height in
// the user's unit), its orientation and three border options. Each showing
// rebuilds the size list and reloads the page from the store. The page
// cannot be left while a width or height is out of range.
#include <kvconfig/Metrics.h>

#include <cstdint>
#include <map>
#include <string>

#include "pages/base/EditorPage.h"
#include "pages/base/ShownLength.h"

namespace kvsettings {

class CNewSheetDialog : public CEditorPage {
  DECLARE_DYNAMIC(CNewSheetDialog)
 public:
  explicit CNewSheetDialog(CWnd* parent);

  void SetProjectConfiguration(CProjectConfiguration* context) override { context_ = context; }
  BOOL OnInitDialog() override;
  bool OnPageApply() override;
  bool OnPageCancel() override { return true; }
  bool OnPageShow() override;
  bool QueryLeavePage() override { return ValidateSize(); }
  bool ValidatePage() override { return ValidateSize(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  struct SheetSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
  };
  struct BorderSize {
    std::string width;  // storage units, as stored
    std::string height;
  };

  void FillSizeList();
  // Adds the border-symbol sizes after index `last`; returns the last index used.
  int AddBorderSizes(int last);
  void LoadSettings();
  void ShowSize(int index, int orientation);
  void ShowLengths(std::uint32_t width, std::uint32_t height);
  void SetUnit(Kvn::Metrics::Unit unit);
  long WidthShown() const;
  long HeightShown() const;
  bool ValidateSize();
  void MatchTypedSize();

  void OnSizeSelChange();
  void OnWidthChanged();
  void OnHeightChanged();
  void OnPortraitClicked();
  void OnLandscapeClicked();
  void OnDefMethodClicked();

  CProjectConfiguration* context_ = nullptr;
  CComboBox sizeList_;
  CEdit width_;
  CEdit height_;
  CStatic widthUnit_;
  CStatic heightUnit_;
  CButton portrait_;
  CButton landscape_;
  CButton addBorder_;
  CButton userBorders_;
  CButton useSheet1Border_;

  std::map<int, SheetSize> sizes_;
  std::map<int, BorderSize> borderSizes_;
  int customIndex_ = 10;
  Kvn::Metrics::Unit unit_;
  bool updating_ = false;  // the page itself writes the edits
  std::uint32_t currentWidth_ = 0;
  std::uint32_t currentHeight_ = 0;
  CShownLength widthShown_;
  CShownLength heightShown_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
