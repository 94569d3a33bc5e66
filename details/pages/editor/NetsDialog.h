#pragma once
// The "Nets" page: snapping nets to pins, the avoidance distance (a length
// in the user's unit), the routing mode, and where attributes and labels go
// when a net is split in series (two groups the template keeps hidden, still
// loaded and stored). The page cannot be left while the distance is out of
// range.
#include "pages/editor/EditorPage.h"

#include <string>
#include <vector>

#include "pages/editor/LengthField.h"

namespace kvsettings {

class CNetsDialog : public CEditorPage {
  DECLARE_DYNAMIC(CNetsDialog)
 public:
  explicit CNetsDialog(CWnd* parent);

  BOOL OnInitDialog() override;
  bool OnPageApply() override;
  // Shows the distance in the user's unit again after it changed.
  bool OnPageShow() override;
  bool QueryLeavePage() override;
  bool ValidatePage() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  bool ValidateAvoidance();
  // A choice stored as the index of its radio button; an index outside the
  // group checks the fallback button.
  void LoadChoice(const std::string& name, const std::vector<int>& radios, std::size_t fallback);

  CButton snapToPin_;
  CLengthField avoidance_;
};

}  // namespace kvsettings
