#pragma once
// The "Display" page: which classes of schematic objects are shown and which
// tooltips appear. Of the object settings ATTRIBUTE, LABEL and TEXT it edits
// only the visibility (value 0); their other values belong to the Objects page.
#include "pages/base/EditorPage.h"

#include <string>
#include <vector>

#include "pages/base/PageControls.h"

namespace kvsettings {

class CDisplayDialog : public CEditorPage {
  DECLARE_DYNAMIC(CDisplayDialog)
 public:
  explicit CDisplayDialog(CWnd* parent);

  // A value list as one text, the items separated by " ,".
  static std::string JoinValues(const std::vector<std::string>& values);
  // The pieces of a text between its commas, each but the last trimmed of
  // surrounding blanks (so the last keeps what JoinValues wrote); empty
  // pieces are dropped.
  static std::vector<std::string> SplitValues(const std::string& text);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void LoadRules(Kvn::iAppConfiguration& store) override;
  void StoreRules(Kvn::iAppConfiguration& store) override;

 private:
  // Loading stops at an object setting without values; the boxes after it
  // stay clear.
  bool LoadObjectSwitches(Kvn::iAppConfiguration& store);
  void LoadSwitches(Kvn::iAppConfiguration& store);
  void ShowSwitch(CButton& box, const PageSetting& setting);
  void OnCommonProperties();
  // Pin numbers and reference designators belong to the common properties:
  // they can be changed only while those are shown, and never when locked.
  void EnableCommonPropertyParts();

  CButton commonProperties_;
  CButton referenceDesignators_;
  CButton pinNumbers_;
  CButton name_;
  CButton border_;
  CButton symbolText_;
  CButton graphicalText_;
  CButton componentTooltips_;
  CButton netTooltips_;
  CButton pinTooltips_;
  bool referenceDesignatorsLocked_ = false;
  bool pinNumbersLocked_ = false;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
