#pragma once
// Per-module resource tables built from resource-script text.
//
// Each module (the settings library, a plug-in, a test program) embeds its
// scripts with the CMake function kv_add_resources; at load time they are
// parsed and filed under the module's instance handle, which is the base
// address of the loaded object, as on Windows. Lookups are thread-safe and
// the returned records stay valid until their module is unloaded.
#include <win32/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace win32 {

// One control of a dialog template. Position and size are in dialog units.
struct DialogItemTemplate {
  std::string windowClass;  // "Button", "Edit", "Static", "SysTreeView32", ...
  std::string text;         // a resource given by number (an ICON's image) reads "#<id>"
  int id = -1;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
  UINT id = 0;
  LANGID language = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string caption;
  std::string fontFace;
  int fontSize = 0;
  std::vector<DialogItemTemplate> items;
};

// An icon: the image itself is not read.
struct FileResource {
  UINT id = 0;
  LANGID language = 0;
  std::string file;  // the file name the script gives, kept for reference
};
using IconResource = FileResource;

// A BITMAP resource: the image of the file the script names, decoded from
// the bytes embedded with the script (uncompressed 24- and 32-bit files).
struct BitmapResource {
  UINT id = 0;
  LANGID language = 0;
  std::string file;  // as the script gives it
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row by row from the top, left to right
};

// A MENU resource: its items in order, a popup with items of its own.
struct MenuItemTemplate {
  std::string text;  // empty for a separator
  UINT id = 0;       // the command; 0 for a popup or a separator
  UINT flags = 0;    // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED
  std::vector<MenuItemTemplate> items;
};

struct MenuResource {
  UINT id = 0;
  LANGID language = 0;
  std::vector<MenuItemTemplate> items;
};

// A file a script names (a BITMAP's image), embedded with the script under
// the name the script gives it.
struct ResourceFile {
  const char* name = nullptr;
  const unsigned char* data = nullptr;
  std::size_t size = 0;
};

// Parses one script and files its resources under the module that holds
// `addressInModule`. A script that does not parse is reported on stderr with
// its name and line and contributes nothing; so does a script that repeats a
// resource (same kind, id and language) the module already has.
void RegisterResourceScript(const void* addressInModule, const char* scriptName, const char* text,
                            const ResourceFile* files = nullptr, std::size_t fileCount = 0);

// Drops every resource of the module that holds `addressInModule`; run when
// the module unloads, so that a module loaded later at the same address does
// not find stale resources.
void UnregisterResourceScripts(const void* addressInModule);

// The instance handle of the module that holds `address`.
HINSTANCE ModuleOf(const void* address);

// Exact lookups: the resource in exactly `language`, or null / false.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id, LANGID language);
bool FindStringResource(HINSTANCE module, UINT id, LANGID language, std::string& text);
const IconResource* FindIconResource(HINSTANCE module, UINT id, LANGID language);
const BitmapResource* FindBitmapResource(HINSTANCE module, UINT id, LANGID language);
const MenuResource* FindMenuResource(HINSTANCE module, UINT id, LANGID language);

// Lookups in the order Windows tries: the thread's user-interface language,
// then US English, then the lowest language id the module has it in.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id);
bool FindStringResource(HINSTANCE module, UINT id, std::string& text);
const IconResource* FindIconResource(HINSTANCE module, UINT id);
const BitmapResource* FindBitmapResource(HINSTANCE module, UINT id);
const MenuResource* FindMenuResource(HINSTANCE module, UINT id);

// Converts a rectangle in dialog units of the dialog font to pixels.
RECT DialogUnitsToPixels(int x, int y, int cx, int cy);

}  // namespace win32
