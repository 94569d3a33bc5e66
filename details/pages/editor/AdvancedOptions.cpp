/*
 * Lists the Advanced page's rows once, in row order, and turns choice rows' stored values into
 * shown texts and back. FindChoiceOption finds a choice row by its first key. ShownChoice reads
 * every key of the row, hands the texts to the row's shownChoice function and maps the index it
 * returns into choices. StoreChoice goes the other way and writes each key the value that the
 * matching shown text lists.
 */
#include "pages/editor/AdvancedOptions.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include <algorithm>
#include <cstddef>

#include "pages/base/PageControls.h"

namespace kvsettings {

namespace {

// A number read as the C runtime's atol does: anything else is 0.
int ChoiceByNumber(const std::vector<std::string>& stored) {
  // Only stored[0] is read, since this row has one key; for example "2" gives 2 and "7" gives -1,
  // which shows no choice.
  int number = Kvn::StringToInt(stored[0]);
  return number >= 0 && number <= 2 ? number : -1;
}

// Only the stored texts themselves; anything else shows no choice, so the
// next apply keeps it.
int ChoiceByText(const std::vector<std::string>& stored) {
  // The order matches the Language row's choices, so the index found is the choice index;
  // comparison is exact, so "eng" shows no choice.
  static const std::vector<std::string> texts = {"Default", "ENG", "JPN"};
  auto found = std::find(texts.begin(), texts.end(), stored[0]);
  return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

// Without pin-type arrows the euro flag does not count.
int ChoiceOfArrows(const std::vector<std::string>& stored) {
  // Needs two stored values, one per Pintype key; for example "0","1" gives None (0), "1","0" Full
  // Size (1) and "1","1" Half Size (2).
  if (Kvn::StringToInt(stored[0]) == 0) return 0;
  return Kvn::StringToInt(stored[1]) == 0 ? 1 : 2;
}

// These rows have no choices and a null shownChoice, so they are kept away from ShownChoice;
// FindChoiceOption returns only choice rows.
AdvancedOption CheckBox(const char* label, const char* key) { return {label, {key}, OptionKind::CheckBox, {}, nullptr}; }

AdvancedOption Length(const char* label, const char* key) { return {label, {key}, OptionKind::Length, {}, nullptr}; }

}  // namespace

const std::vector<AdvancedOption>& AdvancedOptions() {
  static const std::vector<AdvancedOption> options = {
      CheckBox("Area Select by Overlap", "AREA_SELECTION_OVERLAP"),
      CheckBox("Auto Pan", "AUTOPAN"),
      CheckBox("Begin Nets in space", "BEGIN_NETS_IN_SPACE"),
      Length("Box Size", "BOXSIZE_HR"),
      Length("Bus Dot Width", "DOTSIZE_THREE_SEGMENTS_HR"),
      CheckBox("Create automatic backup", "DB_AUTO_BACKUP"),
      CheckBox("Copy Constraints On Copy Sheet", "COPY_CONSTRAINTS_ON_COPY_BLOCK"),
      CheckBox("Copy Constraints Overwrites All Values", "COPY_CONSTRAINTS_OVERWRITES_VALUES"),
      CheckBox("Copy and Paste Sheet using Conflict Resolution", "COPY_CONSTRAINTS_USING_CRM"),
      {"Crosshair Cursor",
       {"CROSSCURSOR"},
       OptionKind::Choice,
       {{"None", {"0"}}, {"Small", {"1"}}, {"Full Extent", {"2"}}},
       &ChoiceByNumber},
      CheckBox("Display Full Signal Name on Ripper", "DISPLAY_FULL_SIGNAL_NAME_ON_RIPPER"),
      CheckBox("Display Object While Moving", "DETAIL"),
      Length("Dot Size", "DOTSIZE_HR"),
      CheckBox("Corvanta Style Keybindings", "KEYBINDINGS"),
      CheckBox("Extra Errors", "XTRAERRS"),
      CheckBox("Flag out-of-date symbols", "CHECK_COMP_DATES"),
      CheckBox("Flag out-of-date Reuse Blocks", "CHECK_REUSEBLOCK_DATES"),
      CheckBox("Flip/Mirror objects separately", "SEPARATE_FLIP_MIRROR"),
      Length("Inverted Pin Bubble Size", "BUBBLESIZE_HR"),
      {"Language",
       {"LANGUAGE"},
       OptionKind::Choice,
       {{"Default", {"Default"}}, {"English", {"ENG"}}, {"Japanese", {"JPN"}}},
       &ChoiceByText},
      {"Pintype Arrows",
       {"PINTYPE_ARROWS", "EURO_ARROWS"},
       OptionKind::Choice,
       {{"None", {"0", "0"}}, {"Full Size", {"1", "0"}}, {"Half Size", {"1", "1"}}},
       &ChoiceOfArrows},
      Length("Selection Distance", "SDISTANCE_HR"),
      CheckBox("Show bit numbers", "BITNUMBERS"),
      CheckBox("Unique names on copy", "UNIQUE_LABEL"),
      CheckBox("Verbose Errors", "DB_ERR_VERBOSE"),
  };
  return options;
}

const AdvancedOption* FindChoiceOption(const std::string& key) {
  for (const AdvancedOption& option : AdvancedOptions()) {
    // Only the first key is compared, so Pintype Arrows is found by "PINTYPE_ARROWS" and never by
    // "EURO_ARROWS".
    if (option.kind == OptionKind::Choice && option.keys.front() == key) return &option;
  }
  return nullptr;
}

std::string ShownChoice(Kvn::iAppConfiguration& store, const AdvancedOption& option, bool& readOnly) {
  std::vector<std::string> stored;
  readOnly = false;
  for (const std::string& key : option.keys) {
    PageSetting setting = ReadPageSetting(store, key);
    stored.push_back(setting.text);
    // One locked key is enough to lock the whole choice row.
    readOnly = readOnly || setting.readOnly;
  }
  // Each shownChoice here returns -1 or 0 to 2, and each choice row has three choices, so the
  // index stays in range; -1 shows the empty text.
  int choice = option.shownChoice(stored);
  return choice < 0 ? std::string() : option.choices[static_cast<std::size_t>(choice)].shown;
}

void StoreChoice(Kvn::iAppConfiguration& store, const AdvancedOption& option, const std::string& shown) {
  // values[i] pairs with keys[i], so each choice lists one value per key of its option.
  for (const StoredChoice& choice : option.choices) {
    if (shown != choice.shown) continue;
    for (std::size_t i = 0; i < option.keys.size(); ++i) SetConfigValue(store, option.keys[i], choice.values[i]);
  }
}

}  // namespace kvsettings
