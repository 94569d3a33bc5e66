#pragma once
// Reads the page-list file: any root element, whose element children are all
// "dialog" entries; an entry's "name", "classid" and "localization" children
// give its texts, its "dialog" children its nested entries. Problems are told
// to the user in a message box; entries read before a problem stay.
#include <libxml/tree.h>

#include <string>

class DialogList;

class DialogListReader {
 public:
  DialogListReader(const std::string& path, DialogList& sink);

  // Reads the whole file into the sink, again on every call. False when the
  // file is missing or not XML ("File not found"), when the root has an
  // element other than "dialog" ("Error during XML parsing"), or when a
  // top-level entry has a text element without text (no message; the rest of
  // the file is skipped).
  bool load();

  // The first element among the node's children named `name`, compared as
  // the reader compares element names; null when there is none. Only direct
  // children are searched.
  static const xmlNode* findChild(const xmlNode* parent, const char* name);

 private:
  bool parseRoot(const xmlNode* root);
  // False when a text element had no text; the entry keeps what was read.
  bool parseDialog(const xmlNode* element);
  static bool isElement(const xmlNode* node, const char* name);

  std::string path_;
  DialogList& sink_;
};
