// "scripts.ini" as the Run on Startup page keeps it: both lists read; storing
// them untouched writes nothing, and a list with one entry more, stored in
// one rewrite, reads back as given with the other list as it was. (Keys
// past a gap the file had stay, so they may follow the stored list.)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "pages/editor/ScriptsIni.h"
#include "resource.h"

namespace {

std::string Content(const std::filesystem::path& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  std::string text;
  if (!in) return text;
  char chunk[4096];
  for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, read);
  std::fclose(in);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = fuzz::writeFile("scripts.ini", data, size);
  kvsettings::ScriptsIni forms, scripts;
  forms.Setup(file.c_str(), IDS_FORM_KEY);
  scripts.Setup(file.c_str(), IDS_SCRIPT_KEY);
  std::vector<CString> formLines, scriptLines;
  forms.Load(formLines);
  scripts.Load(scriptLines);
  const std::string before = Content(file);
  if (!kvsettings::ScriptsIni::Store({{&forms, formLines}, {&scripts, scriptLines}}) || Content(file) != before)
    std::abort();

  std::vector<CString> longer = scriptLines;
  longer.emplace_back("added.kvs");
  if (!kvsettings::ScriptsIni::Store({{&forms, formLines}, {&scripts, longer}})) return 0;
  std::vector<CString> formsAgain, scriptsAgain;
  forms.Load(formsAgain);
  scripts.Load(scriptsAgain);
  if (formsAgain != formLines || scriptsAgain.size() < longer.size() ||
      !std::equal(longer.begin(), longer.end(), scriptsAgain.begin()))
    std::abort();
  return 0;
}
