#pragma once
// The grid kit's start and end. A module that uses grids initialises the kit
// once with the kit version it was built for, and terminates it when done.
#include <win32/types.h>

void GridLibraryInit(UINT version, void* resources, void* reserved);
void GridLibraryTerminate();

// TRUE while a grid handles a user's click or key: a window that holds
// grids then ignores changes of its activation, which the cell's own
// pop-ups cause, instead of drawing itself inactive.
BOOL GXDiscardNcActivate();

namespace objectivegrid {
// Marks a user's action on a grid for as long as it lives.
class UserActionScope {
 public:
  UserActionScope();
  ~UserActionScope();
  UserActionScope(const UserActionScope&) = delete;
  UserActionScope& operator=(const UserActionScope&) = delete;
};

// The version the kit was initialised with; 0 while it is not initialised.
UINT InitialisedGridVersion();
}  // namespace objectivegrid
