#pragma once
// The default pens and the pen file that replaces them.
#include <kvn/SettingRecords.h>

#include <map>
#include <optional>
#include <string>

using PenMap = std::map<std::string, PenRecord>;

const PenMap& DefaultPens();
bool SamePen(const PenRecord& left, const PenRecord& right);
// The default pens as the file sets them, once it has set every one of
// them; nothing for a file that cannot be read or leaves a pen unset.
std::optional<PenMap> ReadPenFile(const std::string& path);
