#include <objectivegrid/grid.h>

namespace {
UINT initialisedVersion = 0;
}

void GridLibraryInit(UINT version, void*, void*) { initialisedVersion = version; }

void GridLibraryTerminate() { initialisedVersion = 0; }

UINT objectivegrid::InitialisedGridVersion() { return initialisedVersion; }
