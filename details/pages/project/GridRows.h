#pragma once
// The records of a list grid's rows, in grid order: the record at position
// n - 1 reads grid row n and carries that number. Deleting a row removes
// the grid row with its record and renumbers the rest, so every record
// keeps reading its own row.
#include <objectivegrid/GXGridCore.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "pages/project/ReadOnlyUnlock.h"

namespace kvsettings {

template <class Row>
class CGridRows {
 public:
  // The number the next appended row gets.
  ROWCOL NextRow() const { return static_cast<ROWCOL>(rows_.size()) + 1; }

  Row& Append(std::unique_ptr<Row> row) {
    rows_.push_back(std::move(row));
    return *rows_.back();
  }

  void Delete(CGXGridCore& grid, ROWCOL row) {
    if (row == 0) return;
    if (row <= rows_.size()) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row - 1));
    {
      CReadOnlyUnlock unlocked(grid);
      grid.RemoveRows(row, row);
    }
    ROWCOL number = 1;
    for (auto& record : rows_) record->number = number++;
  }

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<std::unique_ptr<Row>> rows_;
};

}  // namespace kvsettings
