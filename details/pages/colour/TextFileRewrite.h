#pragma once
// Rewrites a colour file with the whole new content through the platform's
// file rewrite, so that a failed write reports failure and leaves the old
// file as it was.
#include <string>

bool RewriteTextFile(const std::string& path, const std::string& content);
