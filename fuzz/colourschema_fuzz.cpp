// Colour-schema files: read, every item found copied back as the Objects
// page saves it, written, and read again: what was written must read back.
#include <win32/uidriver.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "pages/colour/ColorSchemaFile.h"

namespace {

// Item names the inputs use; the seeds hold each.
const char* const kNames[] = {"NET", "BUS", "PIN", "LABEL", "TEXT", "GRID", "ICT_PAD", "TESTPOINT"};

bool IsTextItem(const std::string& name) { return name == "LABEL" || name == "TEXT"; }

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = fuzz::writeFile("schema.kvc", data, size).string();
  std::string copy = (fuzz::scratch() / "copy.kvc").string();
  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);

  CColorSchemaFile read;
  read.Load(path);
  read.IsOldFormat();
  for (const char* name : kNames) {
    if (const SchemaItem* item = read.Find("schematic", name))
      read.Set("KV", name, IsTextItem(name) ? item->GetText() : item->GetColor(), "");
    if (const SchemaItem* item = read.Find("ict", name)) read.Set("ICT", name, item->GetColor(), item->GetText());
  }
  if (!read.Save(copy)) return 0;

  CColorSchemaFile reread;
  Require(reread.Load(copy));
  for (const char* name : kNames) {
    if (const SchemaItem* item = read.Find("KV", name)) {
      const SchemaItem* back = reread.Find("schematic", name);
      Require(back && (IsTextItem(name) ? back->GetText() : back->GetColor()) == item->GetColor());
    }
    if (const SchemaItem* item = read.Find("ict", name)) {
      const SchemaItem* back = reread.Find("ict", name);
      Require(back && back->GetColor() == item->GetColor() && back->GetText() == item->GetText());
    }
  }
  return 0;
}
