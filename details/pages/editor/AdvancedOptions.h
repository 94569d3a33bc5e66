#pragma once
// The options of the Advanced page in row order, and how its choice rows
// translate between stored values and shown choices.
#include <kvn/AppConfiguration.h>

#include <string>
#include <vector>

namespace kvsettings {

enum class OptionKind { CheckBox, Length, Choice };

// One shown choice and the values it stores, one per key of its option.
struct StoredChoice {
  const char* shown;
  std::vector<std::string> values;
};

struct AdvancedOption {
  const char* label;
  std::vector<std::string> keys;  // the row's key first; a choice may store more
  OptionKind kind;
  std::vector<StoredChoice> choices;
  // The choice the stored values show; -1 shows none.
  int (*shownChoice)(const std::vector<std::string>& stored);
};

const std::vector<AdvancedOption>& AdvancedOptions();
// The choice option whose row has this key; null for other rows.
const AdvancedOption* FindChoiceOption(const std::string& key);

// What a choice row shows for the stored values, and whether any of its
// settings is locked.
std::string ShownChoice(Kvn::iAppConfiguration& store, const AdvancedOption& option, bool& readOnly);
// Stores the values of the shown choice; a text that is no choice stores nothing.
void StoreChoice(Kvn::iAppConfiguration& store, const AdvancedOption& option, const std::string& shown);

}  // namespace kvsettings
