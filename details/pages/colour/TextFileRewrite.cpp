/*
 * Writes the whole content in one fwrite inside the platform's file rewrite, and a short write
 * reports failure.
 */
#include "pages/colour/TextFileRewrite.h"

#include <win32/filerewrite.h>

#include <cstdio>

bool RewriteTextFile(const std::string& path, const std::string& content) {
  return win32::RewriteFile(path, [&](FILE* out) { return std::fwrite(content.data(), 1, content.size(), out) == content.size(); });
}
