#pragma once
// Maps the English page titles of the page list to the user-interface
// language, from title strings that exist in both languages in a module's
// string table.
#include <win32/types.h>

#include <memory>
#include <string>

class CPageNameTranslator {
 public:
  CPageNameTranslator();
  CPageNameTranslator(LANGID source, LANGID target);
  ~CPageNameTranslator();
  CPageNameTranslator(const CPageNameTranslator&) = delete;
  CPageNameTranslator& operator=(const CPageNameTranslator&) = delete;

  // Forgets every mapping and switches to the new pair of languages.
  void setLanguages(LANGID source, LANGID target);

  // Loads the titles with ids first..last; ids without both texts are skipped.
  bool loadStrings(HINSTANCE module, UINT first, UINT last);
  // Maps the id's source-language text to its target-language text. Only the
  // exact languages count: a missing translation maps nothing.
  bool loadString(HINSTANCE module, UINT id);
  void add(const std::string& source, const std::string& target);

  // The translation of `text` (matched without regard to case), else `text`
  // itself. The result stays valid while the mappings are unchanged.
  const char* translate(const char* text) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
