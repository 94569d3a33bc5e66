#pragma once
// A length setting on a page: an edit with a decimal spin control and a unit
// label. The setting is stored in whole steps of the storage resolution and
// shown in the user's display unit with that unit's precision; the arrows
// step by the unit's smallest shown digit over a thousand steps.
//
// Until the user changes the text, the field stands for exactly the length
// it was given, so a length the user leaves alone is never rounded to the
// shown digits, and is not written back at all.
#include <kvconfig/Metrics.h>

#include <optional>
#include <string>

#include "pages/base/DecimalSpinCtrl.h"
#include "pages/base/LengthEdit.h"
#include "pages/base/PageField.h"

namespace kvsettings {

class CLengthField : public CPageField {
 public:
  struct Controls {
    int edit;
    int spin;
    int unitLabel;
  };
  // Which lengths the field lets be stored.
  enum class Range {
    // Anything the setting holds (32 bits); the limits shown in the unit's digits.
    kStorable,
    // Within the arrows' range; the limits shown with two digits.
    kArrows,
    // Within the arrows' range and at least one storage step; the lower
    // limit shown in the unit's digits. A stored length finer than the
    // arrows' step passes until the user edits it.
    kArrowsWholeSteps,
  };
  // `label` names the field in the message: "<label> value should be between ...".
  CLengthField(const Controls& controls, std::string setting, const char* label, Range range);

  void Bind(CDataExchange* dx) override;
  // Takes the user's unit, then shows the stored setting (a whole number,
  // possibly in exponent form); a locked setting disables the edit and the arrows.
  void Load(Kvn::iAppConfiguration& store) override;
  // Writes the length unless it is the one loaded.
  void Store(Kvn::iAppConfiguration& store) const override;
  bool Check() const override;
  // Shows the same length in the user's unit when that changed.
  void Refresh(Kvn::iAppConfiguration& store) override;

 private:
  void ApplyUnit(Kvn::Metrics::Unit unit);
  int Precision() const;
  // The shown length in the storage resolution, and back.
  long Get() const;
  void Set(long length);
  // The lengths a setting can hold, in the unit's shown digits.
  void GetStorableRange(double& minimum, double& maximum) const;

  Controls controls_;
  std::string setting_;
  const char* label_;
  Range range_;
  CLengthEdit edit_;
  CDecimalSpinCtrl spin_;
  CStatic unitLabel_;
  Kvn::Metrics::Unit unit_;
  long length_ = 0;  // what the field last showed, exactly
  std::optional<long> loaded_;
};

}  // namespace kvsettings
