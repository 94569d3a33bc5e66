#pragma once
// Where a preview finds the colours it draws an object in: the row of a
// mapping grid by its key, or a palette in tests.
#include <win32/types.h>

#include <optional>
#include <string>

namespace kvsettings {

struct RowColors {
  COLORREF color = 0;
  COLORREF text = 0;
};

class IRowColorSource {
 public:
  // The colours of the row with this key; nothing when there is no such row.
  virtual std::optional<RowColors> Find(const std::string& key) const = 0;

 protected:
  ~IRowColorSource() = default;
};

}  // namespace kvsettings
