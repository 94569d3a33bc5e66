#pragma once
// The grid kit's start and end. A module that uses grids initialises the kit
// once with the kit version it was built for, and terminates it when done.
#include <win32/types.h>

void GridLibraryInit(UINT version, void* resources, void* reserved);
void GridLibraryTerminate();

namespace objectivegrid {
// The version the kit was initialised with; 0 while it is not initialised.
UINT InitialisedGridVersion();
}  // namespace objectivegrid
