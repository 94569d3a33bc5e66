#pragma once
// The "Units" page: the display unit in which every length of the settings
// is shown and typed. Stored lengths never change with it. Leaving the page
// with another unit chosen asks whether to store it.
#include <kvconfig/Metrics.h>
#include "pages/editor/EditorPage.h"

#include <optional>

namespace kvsettings {

class CMetricsDialog : public CEditorPage {
  DECLARE_DYNAMIC(CMetricsDialog)
 public:
  explicit CMetricsDialog(CWnd* parent);

  BOOL OnInitDialog() override;
  bool OnPageApply() override;
  bool QueryLeavePage() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // None when the stored unit was not in the list, so nothing is selected.
  std::optional<Kvn::Metrics::Unit> SelectedUnit() const;

  CComboBox units_;
};

}  // namespace kvsettings
