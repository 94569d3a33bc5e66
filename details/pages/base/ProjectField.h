#pragma once
// One control (or group of controls) of a project page bound to values of
// the open project. The page's base runs the fields in table order: loads
// them when the window initialises, checks every one before it stores any,
// remembers what they show when the page is shown, and gives those texts
// back when the user declines to save on leaving.
#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>
#include <mfc/afxwin.h>

namespace kvsettings {

class CProjectField {
 public:
  // Why a field is checked: the two occasions tell the user in other words.
  enum class Occasion { Apply, Leave };

  virtual ~CProjectField() = default;

  virtual void Bind(CDataExchange* dx) = 0;
  virtual void Load(CProjectConfiguration& context) = 0;
  virtual void Store(CProjectConfiguration& context) = 0;
  // False, after telling the user why, when the value must not be stored.
  virtual bool Check(CProjectConfiguration&, Occasion) { return true; }
  // The texts as shown, for the leave question; fields outside it keep these.
  virtual void Remember() {}
  virtual bool ChangedSinceShown() const { return false; }
  virtual void RestoreShown() {}
  // A click on one of the page's controls, or a new choice in one of its
  // lists; true when the field handled it.
  virtual bool OnClicked(UINT) { return false; }
  virtual bool OnSelectionChanged(UINT) { return false; }
};

}  // namespace kvsettings
