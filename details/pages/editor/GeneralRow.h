#pragma once
// One option of the Advanced page's grid: it knows the setting it edits,
// places its label and value cells at its grid row, gives back or stores
// the shown value, and validates it. An empty key reads and stores nothing.
#include <mfc/afxwin.h>

#include <string>

#include "pages/base/PageControls.h"

namespace kvsettings {

class CGeneralGrid;

class CGeneralRow {
 public:
  explicit CGeneralRow(CGeneralGrid* grid) : grid_(grid) {}
  virtual ~CGeneralRow() = default;
  CGeneralRow(const CGeneralRow&) = delete;
  CGeneralRow& operator=(const CGeneralRow&) = delete;

  virtual void GetValue(std::string& value) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetKey(const std::string& key) { key_ = key; }
  virtual const std::string& GetKey() const { return key_; }
  // Places the row at the grid row and returns the next free one.
  virtual int Init(int row) = 0;
  virtual bool Validate() { return true; }

  int GetRow() const { return row_; }

 protected:
  // Column 1: the label, left-aligned and read-only. A choice-like row's
  // label cell is also disabled, so it never becomes the current cell.
  void PlaceLabel(const std::string& label, bool disabled = false);
  CString ValueText() const;
  void ShowValue(const std::string& text);
  void MakeValueReadOnly();
  // Adds a choice to a grid choice list, whose line feeds separate choices.
  static void AddChoice(std::string& choices, const std::string& choice);
  // The key's stored value and lock (nothing without a key or a store).
  PageSetting ReadSetting() const;
  void StoreSetting(const std::string& text) const;

  CGeneralGrid* grid_;
  int row_ = 0;
  std::string key_;
};

}  // namespace kvsettings
