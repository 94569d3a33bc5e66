#pragma once
// "New Size": the width and height of a custom sheet size in the user's
// display unit, each from 1 to 10000.
#include <kvn/AppConfiguration.h>
#include <mfc/afxwin.h>

namespace kvsettings {

class CCustomBorderDialog : public CDialog {
  DECLARE_DYNAMIC(CCustomBorderDialog)
 public:
  explicit CCustomBorderDialog(CWnd* parent);

  // The store whose display unit the sizes are in; set before the dialog runs.
  void SetAppConfiguration(Kvn::iAppConfiguration* store) { store_ = store; }
  float Width() const { return width_; }
  float Height() const { return height_; }

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  Kvn::iAppConfiguration* store_ = nullptr;
  float width_ = 1.0f;
  float height_ = 1.0f;
  CStatic widthUnit_;
  CStatic heightUnit_;
};

}  // namespace kvsettings
