#pragma once
// A stored length as a page shows it in the user's unit: fixed notation with
// the unit's precision, read back as a number in that unit. The length keeps
// the stored value while its text is the one shown, so an apply without an
// edit never changes a length the unit cannot show exactly.
#include <kvconfig/Metrics.h>

#include <string>

namespace kvsettings {

// A length in the storage resolution as text in the unit, and back (text
// that is no number reads as 0).
std::string FormatLength(long stored, Kvn::Metrics::Unit unit);
long ParseLength(const std::string& text, Kvn::Metrics::Unit unit);

class CShownLength {
 public:
  // The text to show for the stored length in the unit.
  const std::string& Show(long stored, Kvn::Metrics::Unit unit);
  // The length the text stands for: the stored one while it is the text shown.
  long Read(const std::string& text, Kvn::Metrics::Unit unit) const;

 private:
  long stored_ = 0;
  std::string shown_;
  Kvn::Metrics::Unit unit_;
};

}  // namespace kvsettings
