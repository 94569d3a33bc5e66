#pragma once
// A colour-schema file ("*.kvc"): the colours of the Objects page's two
// grids as XML, root "Schema_file" version "1.2", one section "schematic"
// and one "ict" under "schema", one "item" per name in byte order. Read items
// are filed by their section's name; items to be written by "KV" (written as
// "schematic") and "ICT" (written as "ict"). Colour texts are kept and
// written as given. Reading never reaches the network and expands no
// entities.
#include <libxml/tree.h>

#include <map>
#include <string>

#include "pages/colour/SchemaItem.h"

class CColorSchemaFile {
 public:
  CColorSchemaFile() = default;
  ~CColorSchemaFile();
  CColorSchemaFile(const CColorSchemaFile&) = delete;
  CColorSchemaFile& operator=(const CColorSchemaFile&) = delete;

  // Parses the file once per document: a later call returns true at once.
  // False only when no file exists at the path; a file that does not parse
  // gives no items. An element under the root other than "schema" shows
  // "Error during XML parsing\n" and is passed over.
  bool Load(const std::string& path);
  // The item of the category whose name is `name` in upper case, or null.
  const SchemaItem* Find(const std::string& category, const std::string& name) const;
  // Files an item under the category and the upper-cased name, replacing
  // one of that name.
  void Set(const std::string& category, const std::string& name, const std::string& color, const std::string& text);
  // Writes the categories "KV" and "ICT" as a new file. False when the file
  // could not be written; an old file is then left as it was.
  bool Save(const std::string& path);
  // The schematic row "Name" is the item "LABEL"; true when `name` was changed.
  static bool MapItemName(std::string& name);

  // A file holding only the root with version "1.2" and the path as its
  // "name"; the new tree becomes the document's.
  bool Create(const std::string& path);
  // Whether the parsed tree is the older form: root "Color_schema_file",
  // name "printer.kvc", version "1.0".
  bool IsOldFormat() const;

 private:
  using Items = std::map<std::string, SchemaItem>;
  void ReadTree();
  void ReadSchema(xmlNode* schema);

  xmlDoc* parsed_ = nullptr;
  std::map<std::string, Items> items_;
};
