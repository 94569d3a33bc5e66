#pragma once
// The utility library, the location map and the host's path library keep
// their state without locks, and the Library dialog's path watcher calls
// them from its own thread. Every call into them, from either thread, holds
// this lock; a window operation never does (the watcher waits for the
// dialog's thread in those, which may be waiting for the lock).
#include <mutex>
#include <string>

namespace kvsettings {

std::unique_lock<std::recursive_mutex> LockLibraryCalls();

// Runs body(arg) inside a handler frame of the utility library: true when it
// completed, false when it raised (the error is dropped, the host goes on).
// The body must hold nothing that needs destroying, as a raise jumps out.
bool ProtectedLibraryCall(void (*body)(void* arg), void* arg);

// The utility library's work on a path text in a fixed buffer: longer
// texts are cut to the buffer's size. Each holds the lock and a handler
// frame; a raise counts as "no".
bool IsUrlPath(const std::string& path);
std::string AbsolutePath(const std::string& path);
bool AnythingFound(const std::string& pattern, int kind);
// The hard name the location map knows for a soft name, "" for none.
std::string HardNameOf(const std::string& name);
// The soft name that stands for a real path, "" for none.
std::string SoftNameOf(const std::string& path);
// Whether the folder holds the file or folder (kind 3 or 2) of that name
// and extension (null for none), composed as the utility library composes.
bool FolderHolds(const std::string& folder, const char* name, const char* extension, int kind);

}  // namespace kvsettings
