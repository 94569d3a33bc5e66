#pragma once
// The pages this library brings: the page ids the page list's "classid"
// texts name, and the page class behind each.
namespace kvsettings {

class CFactory;

// Registers every built-in page; the project pages only when a project is open.
void RegisterBuiltInPages(CFactory& factory, bool projectOpen);

}  // namespace kvsettings
