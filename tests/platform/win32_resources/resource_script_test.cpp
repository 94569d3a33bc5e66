// Cases of the resource-script reader, run through registration under this
// program's module. Every test uses ids of its own, since the module's table
// refuses a resource it already has.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <win32/messages.h>
#include <win32/resources.h>
#include <win32/styles.h>

#include <cstddef>
#include <cstdint>
#include <ios>
#include <string>
#include <vector>

#include "ScopedThreadLocale.h"

namespace {

using testing::HasSubstr;

// Only the address of kAnchor matters: ModuleOf and RegisterResourceScript both take it, so every
// script registered here and every lookup below land in the same module's table; its value is
// never read.
const int kAnchor = 0;

// Every lookup goes through this module, the same one Register files into, so a find sees exactly
// what the scripts here were allowed to add.
HINSTANCE ThisModule() { return win32::ModuleOf(&kAnchor); }

// Registers a script and returns what it reported on stderr.
std::string Register(const std::string& name, const std::string& text) {
  // Capture starts before the call, so every report this one registration makes ends up in the
  // returned string; callers compare that string with "" to assert that the script was accepted.
  testing::internal::CaptureStderr();
  win32::RegisterResourceScript(&kAnchor, name.c_str(), text.c_str());
  return testing::internal::GetCapturedStderr();
}

std::string StringOf(UINT id) {
  std::string text;
  return win32::FindStringResource(ThisModule(), id, kEnglish, text) ? text : "<none>";
}

// ---------------------------------------------------------------- controls

struct ControlCase {
  const char* statement;
  const char* windowClass;
  const char* text;
  int id;
  DWORD style;
  DWORD exStyle;
};

// These bits come with every control unless the statement removes one, as the hidden CONTROL case
// does with NOT WS_VISIBLE, which leaves only WS_CHILD.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Case i lives in dialog 40000 + i. With 20 cases that covers 40000 to 40019, which stays below
// 40100, the dialog of the next test.
constexpr UINT kFirstControlDialog = 40000;

// Each expected style is the statement's own default bits plus the ones it names, minus any after
// NOT. For example, CTEXT ... NOT WS_GROUP loses the WS_GROUP that LTEXT and RTEXT keep. IDC_X + 1
// evaluates to 78 because IDC_X is defined as 77. A numeric ICON name becomes the text "#128".
// Class names are matched without regard to case, so "button" gives Button, and a bare STATIC
// gives Static. A doubled quote inside a string stands for one quote character.
const ControlCase kControlCases[] = {
    {R"(LTEXT "Name:", IDC_X, 7, 9, 40, 8)", "Static", "Name:", 77, SS_LEFT | WS_GROUP | kChild, 0},
    {R"(RTEXT "R", -1, 7, 9, 40, 8)", "Static", "R", -1, SS_RIGHT | WS_GROUP | kChild, 0},
    {R"(CTEXT "C", IDC_STATIC, 7, 9, 40, 8, NOT WS_GROUP)", "Static", "C", -1, SS_CENTER | kChild, 0},
    {R"(ICON 128, IDC_X, 7, 7)", "Static", "#128", 77, SS_ICON | kChild, 0},
    {R"(DEFPUSHBUTTON "OK", IDOK, 1, 2, 50, 14)", "Button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | kChild, 0},
    {R"(PUSHBUTTON "Apply", 0x3021, 1, 2, 50, 14, WS_DISABLED)", "Button", "Apply", 0x3021,
     BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED | kChild, 0},
    {R"(CHECKBOX "Box", IDC_X + 1, 1, 2, 50, 14)", "Button", "Box", 78, BS_CHECKBOX | WS_TABSTOP | kChild, 0},
    {R"(AUTOCHECKBOX "Auto", IDC_X, 1, 2, 50, 14, NOT WS_TABSTOP)", "Button", "Auto", 77, BS_AUTOCHECKBOX | kChild, 0},
    {R"(RADIOBUTTON "Radio", IDC_X, 1, 2, 50, 14)", "Button", "Radio", 77, BS_RADIOBUTTON | WS_TABSTOP | kChild, 0},
    {R"(AUTORADIOBUTTON "One", IDC_X, 1, 2, 50, 14, WS_GROUP)", "Button", "One", 77,
     BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP | kChild, 0},
    {R"(GROUPBOX "Frame", IDC_X, 1, 2, 50, 14)", "Button", "Frame", 77, BS_GROUPBOX | kChild, 0},
    {R"(EDITTEXT IDC_X, 50, 7, 60, 12, ES_AUTOHSCROLL | ES_NUMBER)", "Edit", "", 77,
     ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER | kChild, 0},
    {R"(EDITTEXT IDC_X, 50, 7, 60, 12, ES_READONLY | NOT WS_BORDER, WS_EX_STATICEDGE)", "Edit", "", 77,
     WS_TABSTOP | ES_READONLY | kChild, WS_EX_STATICEDGE},
    {R"(COMBOBOX IDC_X, 1, 2, 50, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL)", "ComboBox", "", 77,
     CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP | kChild, 0},
    {R"(LISTBOX IDC_X, 1, 2, 50, 80, LBS_SORT)", "ListBox", "", 77, LBS_NOTIFY | LBS_SORT | WS_BORDER | kChild, 0},
    {R"(CONTROL "", IDC_X, "SysTreeView32", TVS_HASBUTTONS | TVS_HASLINES | WS_BORDER, 7, 7, 80, 100, WS_EX_CLIENTEDGE)",
     "SysTreeView32", "", 77, TVS_HASBUTTONS | TVS_HASLINES | WS_BORDER | kChild, WS_EX_CLIENTEDGE},
    {R"(CONTROL "Hidden", IDC_X, "button", BS_AUTOCHECKBOX | NOT WS_VISIBLE, 1, 2, 3, 4)", "Button", "Hidden", 77,
     BS_AUTOCHECKBOX | WS_CHILD, 0},
    {R"(CONTROL "", IDC_X, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY, 1, 2, 3, 4)",
     "msctls_updown32", "", 77, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | kChild, 0},
    {R"(CONTROL "Sunken", IDC_X, STATIC, 0x1000 | 0x0008, 1, 2, 3, 4)", "Static", "Sunken", 77,
     SS_SUNKEN | SS_GRAYFRAME | kChild, 0},
    {"PUSHBUTTON \"Say \"\"hi\"\"\", IDC_X, 1, 2, 3, 4", "Button", "Say \"hi\"", 77,
     BS_PUSHBUTTON | WS_TABSTOP | kChild, 0},
};

// All cases go into one script that is registered once for the suite, because the module refuses a
// dialog it already has; each parameter is an index into kControlCases.
class ControlStatement : public testing::TestWithParam<std::size_t> {
 public:
  static void SetUpTestSuite() {
    // The define comes first so every statement can use IDC_X; a case reading IDC_X expects id 77.
    std::string script = "#define IDC_X 77\n";
    // For case 3 this appends "40003 DIALOGEX 0, 0, 100, 50", BEGIN, "    ICON 128, IDC_X, 7, 7",
    // and END, each on its own line.
    for (std::size_t i = 0; i < std::size(kControlCases); ++i)
      script += std::to_string(kFirstControlDialog + i) + " DIALOGEX 0, 0, 100, 50\nBEGIN\n    " +
                kControlCases[i].statement + "\nEND\n";
    // A single bad statement would make the whole script contribute nothing (see BrokenScript), so
    // an empty report here is what lets every case find its dialog.
    ASSERT_EQ(Register("controls.rc", script), "");
  }
};

TEST_P(ControlStatement, GetsClassTextAndStyles) {
  const ControlCase& c = kControlCases[GetParam()];
  // The trace names the statement, so a failing index points to its table row.
  SCOPED_TRACE(c.statement);
  const win32::DialogTemplate* dialog =
      win32::FindDialogTemplate(ThisModule(), kFirstControlDialog + static_cast<UINT>(GetParam()), kEnglish);
  ASSERT_NE(dialog, nullptr);
  // Exactly one item shows that the statement was read as one control and did not swallow or split
  // the next line.
  ASSERT_EQ(dialog->items.size(), 1u);
  const win32::DialogItemTemplate& item = dialog->items[0];
  EXPECT_EQ(item.windowClass, c.windowClass);
  EXPECT_EQ(item.text, c.text);
  EXPECT_EQ(item.id, c.id);
  // Printing in hex makes it easy to compare which flag bits differ.
  EXPECT_EQ(item.style, c.style) << std::hex << item.style << " vs " << c.style;
  EXPECT_EQ(item.exStyle, c.exStyle);
}

// Range excludes its upper bound, so it yields each table index exactly once.
INSTANTIATE_TEST_SUITE_P(Table, ControlStatement, testing::Range<std::size_t>(0, std::size(kControlCases)));

// This test covers the older DIALOG form with a memory option between the id and the rectangle,
// and an ICON that, unlike the table's ICON 128, names its image by string and adds an optional
// size and a style.
TEST(ResourceScript, ControlPositionAndOptionalIconSize) {
  const std::string script =
      "40100 DIALOG DISCARDABLE 10, 20, 30, 40\n"
      "BEGIN\n"
      "  EDITTEXT 5, 1, 2, 3, 4\n"
      "  ICON \"app\", 6, 7, 8, 9, 10, SS_CENTERIMAGE\n"
      "END\n";
  ASSERT_EQ(Register("position.rc", script), "");
  const win32::DialogTemplate* dialog = win32::FindDialogTemplate(ThisModule(), 40100, kEnglish);
  ASSERT_NE(dialog, nullptr);
  // DISCARDABLE is skipped, so the four numbers after it become the dialog's rectangle.
  EXPECT_EQ((std::vector<int>{dialog->x, dialog->y, dialog->cx, dialog->cy}), (std::vector<int>{10, 20, 30, 40}));
  ASSERT_EQ(dialog->items.size(), 2u);
  const win32::DialogItemTemplate& edit = dialog->items[0];
  EXPECT_EQ((std::vector<int>{edit.x, edit.y, edit.cx, edit.cy}), (std::vector<int>{1, 2, 3, 4}));
  const win32::DialogItemTemplate& icon = dialog->items[1];
  EXPECT_EQ(icon.text, "app");
  EXPECT_EQ((std::vector<int>{icon.x, icon.y, icon.cx, icon.cy}), (std::vector<int>{7, 8, 9, 10}));
  // The style argument is added to the ICON defaults, so SS_CENTERIMAGE appears next to SS_ICON.
  EXPECT_EQ(icon.style, SS_ICON | SS_CENTERIMAGE | kChild);
}

// ---------------------------------------------------------------- dialogs

struct DialogCase {
  // Text placed between the DIALOGEX header and BEGIN, and the dialog fields it must produce.
  const char* options;
  DWORD style;
  DWORD exStyle;
  const char* caption;
  const char* fontFace;
  int fontSize;
};

// Case i is dialog 40200 + i, so the five cases use 40200 to 40204.
constexpr UINT kFirstOptionsDialog = 40200;

// Without a STYLE line a dialog gets WS_POPUP | WS_BORDER | WS_SYSMENU. A STYLE line replaces that
// set, and NOT drops a bit named earlier on the same line, so WS_CAPTION does not appear in the
// result. FONT adds DS_SETFONT and keeps only the size and face, even when weight, italic and
// charset follow. MENU, CLASS, CHARACTERISTICS and VERSION are accepted without changing any field
// checked here.
const DialogCase kDialogCases[] = {
    {"", WS_POPUP | WS_BORDER | WS_SYSMENU, 0, "", "", 0},
    {"FONT 8, \"MS Shell Dlg\"", WS_POPUP | WS_BORDER | WS_SYSMENU | DS_SETFONT, 0, "", "MS Shell Dlg", 8},
    {"STYLE 0x80 | WS_POPUP | WS_CAPTION | NOT WS_CAPTION | WS_BORDER", DS_MODALFRAME | WS_POPUP | WS_BORDER, 0, "", "",
     0},
    {"STYLE DS_CONTROL | WS_CHILD\nEXSTYLE WS_EX_CONTROLPARENT\nFONT 9, \"Tahoma\", 400, 0, 0x1\nCAPTION \"Page\"",
     DS_CONTROL | WS_CHILD | DS_SETFONT, WS_EX_CONTROLPARENT, "Page", "Tahoma", 9},
    {"CAPTION \"Menu and class\"\nMENU IDR_MENU\nCLASS \"MyClass\"\nCHARACTERISTICS 3\nVERSION 2",
     WS_POPUP | WS_BORDER | WS_SYSMENU, 0, "Menu and class", "", 0},
};

// Like ControlStatement, this registers one script for the whole suite and takes an index as its
// parameter.
class DialogOptions : public testing::TestWithParam<std::size_t> {
 public:
  static void SetUpTestSuite() {
    std::string script;
    for (std::size_t i = 0; i < std::size(kDialogCases); ++i)
      script += std::to_string(kFirstOptionsDialog + i) + " DIALOGEX 0, 0, 100, 50, 0\n" + kDialogCases[i].options +
                "\nBEGIN\nEND\n";
    ASSERT_EQ(Register("dialogs.rc", script), "");
  }
};

TEST_P(DialogOptions, SetStyleCaptionAndFont) {
  const DialogCase& c = kDialogCases[GetParam()];
  // The trace shows the option lines of the failing row.
  SCOPED_TRACE(c.options);
  const win32::DialogTemplate* dialog =
      win32::FindDialogTemplate(ThisModule(), kFirstOptionsDialog + static_cast<UINT>(GetParam()), kEnglish);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->style, c.style) << std::hex << dialog->style;
  EXPECT_EQ(dialog->exStyle, c.exStyle);
  EXPECT_EQ(dialog->caption, c.caption);
  EXPECT_EQ(dialog->fontFace, c.fontFace);
  EXPECT_EQ(dialog->fontSize, c.fontSize);
}

INSTANTIATE_TEST_SUITE_P(Table, DialogOptions, testing::Range<std::size_t>(0, std::size(kDialogCases)));

// A LANGUAGE line at the top level sets the language of every resource after it. A LANGUAGE line
// inside a dialog's options or after STRINGTABLE applies to that resource only. So 40303 is still
// Japanese even after 40302's German. The last lookup passes 0 for LANG_NEUTRAL.
TEST(ResourceScript, LanguageStatementsSetTheLanguageOfWhatFollows) {
  const std::string script =
      "40300 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n"  // before any LANGUAGE: US English
      "LANGUAGE LANG_JAPANESE, SUBLANG_DEFAULT\n"
      "40301 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n"
      "40302 DIALOGEX 0, 0, 1, 1\nLANGUAGE 0x07, 1\nBEGIN\nEND\n"  // for this dialog only
      "STRINGTABLE\nBEGIN\n 40303 \"ja\"\nEND\n"
      "STRINGTABLE LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\nBEGIN\n 40304 \"neutral\"\nEND\n";
  ASSERT_EQ(Register("languages.rc", script), "");
  EXPECT_NE(win32::FindDialogTemplate(ThisModule(), 40300, kEnglish), nullptr);
  EXPECT_NE(win32::FindDialogTemplate(ThisModule(), 40301, kJapanese), nullptr);
  EXPECT_NE(win32::FindDialogTemplate(ThisModule(), 40302, kGerman), nullptr);
  std::string text;
  EXPECT_TRUE(win32::FindStringResource(ThisModule(), 40303, kJapanese, text));
  EXPECT_TRUE(win32::FindStringResource(ThisModule(), 40304, 0, text));
}

// ---------------------------------------------------------------- strings

struct StringCase {
  // A string id and the exact text its table entry must keep.
  UINT id;
  const char* expected;
};

// This covers several rules: the comma after an id is optional; an id may be hex or an expression
// (41000 + 4 files 41004); comments are removed outside strings but kept inside them; \t, \r and
// \n become control characters, while the backslash in C:\Temp stays as written; "" and \" each
// give one quote; UTF-8 bytes pass through unchanged; and an empty string is still filed.
const char kStringScript[] =
    "STRINGTABLE\n"
    "BEGIN\n"
    "    41001 \"plain\"\n"
    "    41002, \"after a comma\"\n"
    "    0xA03B \"hex id\"  // a comment\n"
    "    /* a comment\n"
    "       over lines */\n"
    "    41000 + 4 \"expression id\"\n"
    "    41005 L\"wide\"\n"
    "    41006 \"C:\\Temp\"\n"
    "    41007 \"tab\\there\\r\\n\"\n"
    "    41008 \"UTF-8 \xC3\xBC\xE6\x97\xA5\"\n"
    "    41009 \"/* not a comment */ // nor this\"\n"
    "    41010 \"\"\"quoted\"\" \\\"escaped\\\"\"\n"
    "    41011 \"\"\n"
    "END\n";

const StringCase kStringCases[] = {
    {41001, "plain"},
    {41002, "after a comma"},
    {0xA03B, "hex id"},
    {41004, "expression id"},
    {41005, "wide"},
    {41006, "C:\\Temp"},
    {41007, "tab\there\r\n"},
    {41008, "UTF-8 \xC3\xBC\xE6\x97\xA5"},
    {41009, "/* not a comment */ // nor this"},
    {41010, "\"quoted\" \"escaped\""},
    {41011, ""},
};

// The parameter is the case itself, and the one shared script is registered once, for the same
// reason as the dialog suites.
class StringEntry : public testing::TestWithParam<StringCase> {
 public:
  static void SetUpTestSuite() { ASSERT_EQ(Register("strings.rc", kStringScript), ""); }
};

TEST_P(StringEntry, KeepsItsText) { EXPECT_EQ(StringOf(GetParam().id), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Table, StringEntry, testing::ValuesIn(kStringCases));

// ---------------------------------------------------------------- preprocessor

TEST(ResourceScript, PreprocessorChoosesBranchesAndResolvesDefinitions) {
  const std::string script =
      "#define BASE 42000\n"
      "#define NEXT (BASE + 1)\n"
      "#define FN(x) x\n"
      "#define CONTINUED \\\n"
      "    42005\n"
      "#include \"anything.h\"\n"
      "#pragma code_page(65001)\n"
      "#ifdef BASE\n"
      "#define CHOSEN 1\n"
      "#else\n"
      "#define CHOSEN 2\n"
      "#endif\n"
      "STRINGTABLE\n"
      "BEGIN\n"
      "    BASE \"base\"\n"
      "    NEXT \"next\"\n"
      "#if defined(NOT_THERE) || CHOSEN == 2\n"
      "    42002 \"if branch\"\n"
      "#elif !defined NOT_THERE && CHOSEN == 1\n"
      "#  if 0\n"
      "    42002 \"nested\"\n"
      "#  endif\n"
      "    42002 \"elif branch\"\n"
      "#else\n"
      "    42002 \"else branch\"\n"
      "#endif\n"
      "#ifndef BASE\n"
      "    42003 \"skipped\"\n"
      "#endif\n"
      "#undef CHOSEN\n"
      "#ifdef CHOSEN\n"
      "    42004 \"undefined again\"\n"
      "#endif\n"
      "    CONTINUED \"continued\"\n"
      "END\n";
  ASSERT_EQ(Register("preprocessor.rc", script), "");
  EXPECT_EQ(StringOf(42000), "base");
  EXPECT_EQ(StringOf(42001), "next");
  EXPECT_EQ(StringOf(42002), "elif branch");
  EXPECT_EQ(StringOf(42003), "<none>");
  EXPECT_EQ(StringOf(42004), "<none>");
  EXPECT_EQ(StringOf(42005), "continued");
}

// Each of these kinds is stepped over up to its END or its single line, including a brace inside a
// VERSIONINFO string. Their undefined names, such as IDR_MENUEX, raise no report, unlike
// IDD_NOWHERE on a DIALOGEX among the broken cases. The string after them shows that reading
// resumed correctly.
TEST(ResourceScript, OtherResourceKindsAreSkipped) {
  const std::string script =
      "IDR_MENUEX MENUEX\nBEGIN\n  POPUP \"&Edit\", 0, 0, 0\n  BEGIN\n    MENUITEM \"&Copy\", 1, 0, 0\n  END\nEND\n"
      "IDR_ACCEL ACCELERATORS\nBEGIN\n  \"C\", 1, VIRTKEY, CONTROL, NOINVERT\nEND\n"
      "IDC_HAND CURSOR DISCARDABLE \"hand.cur\"\n"
      "1 24 \"app.manifest\"\n"
      "IDR_TOOLBAR TOOLBAR 16, 15\nBEGIN\n  BUTTON 1\n  SEPARATOR\nEND\n"
      "IDD_X DLGINIT\nBEGIN\n  1000, 0x403, 3, 0\n0x6261, \"\\000\"\n  0\nEND\n"
      "GUIDELINES DESIGNINFO\nBEGIN\n  IDD_X, DIALOG\n  BEGIN\n    LEFTMARGIN, 7\n  END\nEND\n"
      "IDD_X AFX_DIALOG_LAYOUT\nBEGIN\n  0\nEND\n"
      "VS_VERSION_INFO VERSIONINFO\n FILEVERSION 1,0,0,1\n FILEFLAGSMASK 0x3fL\nBEGIN\n"
      "  BLOCK \"StringFileInfo\"\n  BEGIN\n    VALUE \"Comments\", \"{ not a block }\"\n  END\nEND\n"
      "STRINGTABLE\nBEGIN\n  43001 \"after the skipped ones\"\nEND\n";
  ASSERT_EQ(Register("skipped.rc", script), "");
  EXPECT_EQ(StringOf(43001), "after the skipped ones");
}

// ---------------------------------------------------------------- errors

struct BrokenCase {
  // One faulty script body and the part of the report that must name it.
  const char* text;  // follows a valid line 1, which must not be filed either
  const char* report;
};

// Case i files its line-1 string as 44900 + i, 44900 to 44918 for the 19 cases, so no two cases
// share an id.
constexpr UINT kFirstKeptString = 44900;

const BrokenCase kBrokenCases[] = {
    {"44100 DIALOGEX 0, 0, 10, 10\n\nSTYLE WS_POPUP | WS_BOGUS\nBEGIN\nEND\n", ":4: unknown symbol WS_BOGUS"},
    {"STRINGTABLE\nBEGIN\n 44101 \"unterminated\nEND\n", ":4: unterminated string"},
    {"44102 DIALOGEX 0, 0, 10, 10\nBEGIN\n SLIDER \"\", 1, 0, 0, 5, 5\nEND\n", ":4: unknown control 'SLIDER'"},
    {"STRINGTABLE\nBEGIN\n 44103 \"a\"\n 44103 \"b\"\nEND\n", ":5: duplicate string 44103"},
    {"#if 1\nSTRINGTABLE BEGIN 44104 \"x\" END\n", ":2: #if without #endif"},
    {"STRINGTABLE\nBEGIN\n 44105 \"no end\"\n", ":5: missing END"},
    {"44106 DIALOGEX 0, 0, 10\nBEGIN\nEND\n", ":3: expected ',', found 'BEGIN'"},
    {"44107 ICON fixture.ico\n", ":2: expected a string, found 'fixture'"},
    {"#endif\n", ":2: #endif without #if"},
    {"44108 DIALOGEX 0, 0, 10, 10\nBEGIN\n LTEXT \"x\", 1, 0, 0, 5\nEND\n", ":5: expected ',', found 'END'"},
    {"STRINGTABLE\nBEGIN\n 70000 \"too big\"\nEND\n", ":4: resource id 70000 out of range"},
    {"#define LOOP LOOP\nSTRINGTABLE BEGIN LOOP \"x\" END\n", ":3: definition of LOOP nests too deeply"},
    {"STRINGTABLE BEGIN 99999999999 \"x\" END\n", ":2: number too large"},
    {"/* open comment\nSTRINGTABLE BEGIN 44109 \"x\" END\n", ":2: unterminated comment"},
    {"44110 DIALOGEX 0, 0, 10, 10\nBEGIN\n CONTROL \"\", 1, BOGUSCLASS, 0, 0, 0, 5, 5\nEND\n",
     ":4: unknown window class BOGUSCLASS"},
    {"#line 7 \"elsewhere.rc\"\nSTRINGTABLE BEGIN 44111 WS_POPUP END\n", "elsewhere.rc:7: expected a string, found 'WS_POPUP'"},
    {"IDD_NOWHERE DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n", ":2: unknown symbol IDD_NOWHERE"},
    {"BITMAP\n", ":3: expected a resource type, found end of script"},
    {"44112 BITMAP \"res\\\\missing.bmp\"\n", ":2: the file res\\missing.bmp of bitmap 44112 is not embedded"},
};

// There is no suite setup: each case registers its own script, named broken<i>.rc.
class BrokenScript : public testing::TestWithParam<std::size_t> {};

TEST_P(BrokenScript, IsReportedWithItsLineAndContributesNothing) {
  const BrokenCase& c = kBrokenCases[GetParam()];
  const UINT kept = kFirstKeptString + static_cast<UINT>(GetParam());
  const std::string name = "broken" + std::to_string(GetParam()) + ".rc";
  const std::string report =
      Register(name, "STRINGTABLE BEGIN " + std::to_string(kept) + " \"before the fault\" END\n" + c.text);
  // The report names the script as ignored, as well as giving the specific fault.
  EXPECT_THAT(report, HasSubstr("resource script " + name + " ignored"));
  EXPECT_THAT(report, HasSubstr(c.report));
  EXPECT_EQ(StringOf(kept), "<none>");
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenScript, testing::Range<std::size_t>(0, std::size(kBrokenCases)));

// A repeat across scripts makes the second script contribute nothing: 46001, new in second.rc, is
// absent, and 46000 keeps the text "first". With no LANGUAGE line, the report gives US English,
// 0x0409.
TEST(ResourceScript, ScriptRepeatingAFiledResourceContributesNothing) {
  ASSERT_EQ(Register("first.rc", "STRINGTABLE BEGIN 46000 \"first\" END\n"), "");
  const std::string report = Register("second.rc", "STRINGTABLE BEGIN 46001 \"new\" 46000 \"again\" END\n");
  EXPECT_THAT(report, HasSubstr("second.rc ignored"));
  EXPECT_THAT(report, HasSubstr("string 46000 in language 0x0409 is already registered"));
  EXPECT_EQ(StringOf(46000), "first");
  EXPECT_EQ(StringOf(46001), "<none>");
}

// ---------------------------------------------------------------- bitmaps

// A Windows bitmap file of `bits` per pixel whose rows are stored from the
// bottom (positive height) or from the top.
std::string BitmapFile(const std::vector<std::vector<COLORREF>>& rows, int bits, bool topDown) {
  // Writes the value least significant byte first, as the bitmap format stores it; put16 does the
  // same for two bytes.
  auto put32 = [](std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  auto put16 = [](std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
  };
  // Width comes from the first row, so every row must have the same length.
  const auto width = static_cast<std::uint32_t>(rows.front().size());
  const auto height = static_cast<std::uint32_t>(rows.size());
  // Each stored row is padded to a multiple of 4 bytes. Three pixels at 24 bits take 9 bytes and
  // are padded to 12; one pixel takes 3 bytes and is padded to 4.
  const std::uint32_t stride = (width * static_cast<std::uint32_t>(bits / 8) + 3) / 4 * 4;
  std::string pixels;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // A bottom-up file stores the last visible row first.
    const std::vector<COLORREF>& row = rows[topDown ? r : rows.size() - 1 - r];
    std::string stored;
    for (COLORREF color : row) {
      // Colour bytes go in blue, green, red order; a 32-bit pixel gets a fourth, zero byte.
      stored += {static_cast<char>(GetBValue(color)), static_cast<char>(GetGValue(color)), static_cast<char>(GetRValue(color))};
      if (bits == 32) stored += '\0';
    }
    stored.resize(stride, '\0');
    pixels += stored;
  }
  // The 14-byte file header plus the 40-byte info header make the 54 used as the file size base
  // and the pixel offset.
  std::string file = "BM";
  put32(file, 54 + static_cast<std::uint32_t>(pixels.size()));
  put32(file, 0);
  put32(file, 54);
  put32(file, 40);
  put32(file, width);
  // Top-down is signalled by a negative height, written as its two's complement: a height of 2
  // becomes 0u - 2.
  put32(file, topDown ? 0u - height : height);
  put16(file, 1);
  put16(file, static_cast<std::uint16_t>(bits));
  // The first of these six zero fields is the compression, at byte 30 of the file, where zero
  // means uncompressed; it is the byte that the refusal test overwrites.
  for (int i = 0; i < 6; ++i) put32(file, 0);
  return file + pixels;
}

// The script's quoted path must name fileName to reach these bytes; they are read from `bytes`
// only during the call.
std::string RegisterWithFile(const std::string& name, const std::string& text, const char* fileName, const std::string& bytes) {
  const win32::ResourceFile file{fileName, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
  testing::internal::CaptureStderr();
  win32::RegisterResourceScript(&kAnchor, name.c_str(), text.c_str(), &file, 1);
  return testing::internal::GetCapturedStderr();
}

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Each case uses its own id because the module refuses a repeat. The script's doubled backslashes
// unescape to the single ones of the embedded file's name, and MOVEABLE PURE is skipped.
TEST(ResourceScript, BitmapTakesTheImageOfItsEmbeddedFile) {
  struct Case {
    UINT id;
    int bits;
    bool topDown;
  };
  const std::vector<std::vector<COLORREF>> rows = {{kRed, kMagenta, kBlue}, {kBlue, kBlue, kRed}};
  for (Case c : {Case{47000, 24, false}, Case{47001, 32, true}}) {
    const std::string script = "LANGUAGE LANG_JAPANESE, SUBLANG_DEFAULT\n" + std::to_string(c.id) +
                               " BITMAP MOVEABLE PURE \"..\\\\art\\\\marks.bmp\"\n";
    ASSERT_EQ(RegisterWithFile("bitmap.rc", script, "..\\art\\marks.bmp", BitmapFile(rows, c.bits, c.topDown)), "");
    const win32::BitmapResource* bitmap = win32::FindBitmapResource(ThisModule(), c.id, kJapanese);
    ASSERT_NE(bitmap, nullptr) << c.bits;
    EXPECT_EQ(bitmap->file, "..\\art\\marks.bmp");
    EXPECT_EQ(bitmap->width, 3);
    EXPECT_EQ(bitmap->height, 2);
    // Whichever way the rows were stored, the pixels come out row by row from the top, and magenta
    // stays an ordinary pixel.
    EXPECT_EQ(bitmap->pixels, (std::vector<COLORREF>{kRed, kMagenta, kBlue, kBlue, kBlue, kRed})) << c.bits;
  }
}

TEST(ResourceScript, BitmapFileOfAnotherKindIsRefused) {
  std::string compressed = BitmapFile({{kRed}}, 24, false);
  compressed[30] = 1;  // run-length encoded
  const std::string eightBit = BitmapFile({{kRed, kRed, kRed, kRed}}, 8, false);
  // These are four refusals: text that is not a bitmap, a compressed file, an 8-bit file, and a
  // 24-bit file cut to 57 bytes, which is the 54-byte header plus 3 of its 4-byte row. The same id
  // 47100 can be reused because no attempt files it.
  for (const std::string& bytes : {std::string("plain text"), compressed, eightBit, BitmapFile({{kRed}}, 24, false).substr(0, 57)}) {
    const std::string report = RegisterWithFile("odd.rc", "47100 BITMAP \"odd.bmp\"\n", "odd.bmp", bytes);
    EXPECT_THAT(report, HasSubstr(":1: the file odd.bmp is no uncompressed 24- or 32-bit bitmap"));
  }
  EXPECT_EQ(win32::FindBitmapResource(ThisModule(), 47100, kEnglish), nullptr);
}

TEST(ResourceScript, NullTextIsReportedNotFollowed) {
  testing::internal::CaptureStderr();
  // A null text must give a report naming the script rather than being read.
  win32::RegisterResourceScript(&kAnchor, "null.rc", nullptr);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("null.rc ignored"));
}

}  // namespace
