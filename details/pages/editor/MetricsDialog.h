#pragma once
// The "Units" page: the display unit in which every length of the settings
// is shown and typed. Stored lengths never change with it. Leaving the page
// with another unit chosen asks whether to store it.
#include <kvconfig/Metrics.h>

#include <optional>

#include "pages/base/EditorPage.h"

namespace kvsettings {

class CMetricsDialog : public CEditorPage {
  DECLARE_DYNAMIC(CMetricsDialog)
 public:
  explicit CMetricsDialog(CWnd* parent);

  bool QueryLeavePage() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void LoadRules(Kvn::iAppConfiguration& store) override;
  void StoreRules(Kvn::iAppConfiguration& store) override;

 private:
  // None when the stored unit was not in the list, so nothing is selected.
  std::optional<Kvn::Metrics::Unit> SelectedUnit() const;

  CComboBox units_;
};

}  // namespace kvsettings
