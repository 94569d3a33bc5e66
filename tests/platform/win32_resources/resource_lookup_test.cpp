// Lookups in the fixture scripts that the build embeds into this program.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <win32/gdi.h>
#include <win32/icons.h>
#include <win32/messages.h>
#include <win32/resources.h>
#include <win32/styles.h>

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>
#include <vector>

#include "fixture_resource.h"
#include "ScopedThreadLocale.h"

namespace {

// Its address identifies this program's module in every lookup below.
const int kAnchor = 0;

HINSTANCE ThisModule() { return win32::ModuleOf(&kAnchor); }

std::string StringFor(UINT id) {
  std::string text;
  return win32::FindStringResource(ThisModule(), id, text) ? text : "<none>";
}

TEST(ResourceLookup, EmbeddedDialogKeepsItsTemplate) {
  const win32::DialogTemplate* dialog = win32::FindDialogTemplate(ThisModule(), IDD_FIXTURE, kEnglish);
  ASSERT_NE(dialog, nullptr);
  // An exact-language lookup; the template keeps the parsed styles, the font, and the size in
  // dialog units.
  EXPECT_EQ(dialog->id, IDD_FIXTURE);
  EXPECT_EQ(dialog->language, kEnglish);
  EXPECT_EQ(dialog->style, DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(dialog->exStyle, WS_EX_CONTEXTHELP);
  EXPECT_EQ(dialog->caption, "Settings");
  EXPECT_EQ(dialog->fontFace, "MS Shell Dlg");
  EXPECT_EQ(dialog->fontSize, 8);
  EXPECT_EQ(dialog->cx, 320);
  EXPECT_EQ(dialog->cy, 200);
  // Items keep the script's order, so each index below names a fixed control.
  ASSERT_EQ(dialog->items.size(), 6u);

  const win32::DialogItemTemplate& tree = dialog->items[0];
  EXPECT_EQ(tree.windowClass, "SysTreeView32");
  EXPECT_EQ(tree.id, IDC_TREE);
  EXPECT_EQ(tree.style, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER |
                            WS_TABSTOP | WS_CHILD | WS_VISIBLE);
  EXPECT_EQ(dialog->items[1].id, IDC_FRAME - 8);
  // No WS_VISIBLE here, so the frame starts hidden.
  EXPECT_EQ(dialog->items[2].style, SS_GRAYFRAME | WS_CHILD);
  EXPECT_EQ(dialog->items[3].id, IDOK);
  EXPECT_EQ(dialog->items[3].style, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_CHILD | WS_VISIBLE);
  EXPECT_EQ(dialog->items[5].text, "&Help");
  EXPECT_EQ(dialog->items[5].x, 263);
  EXPECT_EQ(dialog->items[5].y, 179);
}

TEST(ResourceLookup, JapaneseTextComesThroughByteExact) {
  const win32::DialogTemplate* dialog = win32::FindDialogTemplate(ThisModule(), IDD_FIXTURE, kJapanese);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->caption, "\xE8\xA8\xAD\xE5\xAE\x9A");  // 設定
  EXPECT_EQ(dialog->items[4].text, "\xE3\x82\xAD\xE3\x83\xA3\xE3\x83\xB3\xE3\x82\xBB\xE3\x83\xAB");  // キャンセル
  EXPECT_EQ(dialog->fontFace, "MS UI Gothic");
  std::string greeting;
  ASSERT_TRUE(win32::FindStringResource(ThisModule(), IDS_GREETING, kJapanese, greeting));
  EXPECT_EQ(greeting, "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF");  // こんにちは
}

TEST(ResourceLookup, StringEscapesAreDecoded) {
  std::string text;
  ASSERT_TRUE(win32::FindStringResource(ThisModule(), IDS_ESCAPES, kEnglish, text));
  // The escaped quotes, tab, backslash and newline in the script arrive as the single characters
  // they stand for.
  EXPECT_EQ(text, "Say \"hi\"\tthen\\leave\n");
}

// A lookup that is given a language takes only that language, with no fallback.
TEST(ResourceLookup, ExactLookupsFindOnlyTheirLanguage) {
  std::string text;
  EXPECT_TRUE(win32::FindStringResource(ThisModule(), IDS_ENGLISH_ONLY, kEnglish, text));
  EXPECT_FALSE(win32::FindStringResource(ThisModule(), IDS_ENGLISH_ONLY, kJapanese, text));
  EXPECT_FALSE(win32::FindStringResource(ThisModule(), IDS_JAPANESE_ONLY, kEnglish, text));
  EXPECT_EQ(win32::FindDialogTemplate(ThisModule(), IDD_FIXTURE, kGerman), nullptr);
  EXPECT_EQ(win32::FindDialogTemplate(ThisModule(), IDD_FIXTURE + 1, kEnglish), nullptr);
  // A null module finds nothing.
  EXPECT_EQ(win32::FindIconResource(nullptr, IDI_FIXTURE, kEnglish), nullptr);
  const win32::IconResource* icon = win32::FindIconResource(ThisModule(), IDI_FIXTURE, kJapanese);
  ASSERT_NE(icon, nullptr);
  // The icon record keeps the file path as the script writes it, backslash included.
  EXPECT_EQ(icon->file, "res\\fixture.ico");
}

struct FallbackCase {
  LANGID threadLanguage;
  UINT id;
  const char* expected;
};

class ResourceFallback : public testing::TestWithParam<FallbackCase> {};

TEST_P(ResourceFallback, TriesThreadLanguageThenEnglishThenAny) {
  const FallbackCase& c = GetParam();
  ScopedThreadLocale locale(c.threadLanguage);
  EXPECT_EQ(StringFor(c.id), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResourceFallback,
    testing::Values(FallbackCase{kEnglish, IDS_GREETING, "Hello"},
                    FallbackCase{kJapanese, IDS_GREETING, "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF"},
                    FallbackCase{kGerman, IDS_GREETING, "Hello"},
                    FallbackCase{kJapanese, IDS_ENGLISH_ONLY, "Only in English"},
                    FallbackCase{kEnglish, IDS_JAPANESE_ONLY, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x81\xBF"},
                    FallbackCase{kJapanese, IDS_ESCAPES + 100, "<none>"}));

TEST(ResourceLookup, DialogFollowsTheThreadLanguage) {
  ScopedThreadLocale japanese(kJapanese);
  // Without a language argument, dialog and icon lookups follow the thread's language.
  const win32::DialogTemplate* dialog = win32::FindDialogTemplate(ThisModule(), IDD_FIXTURE);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->language, kJapanese);
  ASSERT_NE(win32::FindIconResource(ThisModule(), IDI_FIXTURE), nullptr);
}

TEST(ModuleOf, AddressesInOneModuleAgree) {
  static int other = 0;
  const HINSTANCE module = win32::ModuleOf(&kAnchor);
  ASSERT_NE(module, nullptr);
  // ModuleOf maps any address to the module containing it, so a static and a function here agree.
  EXPECT_EQ(win32::ModuleOf(&other), module);
  EXPECT_EQ(win32::ModuleOf(reinterpret_cast<const void*>(&ThisModule)), module);
  // ModuleOf itself lives in a module other than this test program.
  EXPECT_NE(win32::ModuleOf(reinterpret_cast<const void*>(&win32::ModuleOf)), module);
  // A null address has no module.
  EXPECT_EQ(win32::ModuleOf(nullptr), nullptr);
}

// A loaded module has its own table; unloading it drops the table.
TEST(ModuleResources, LoadedModuleKeepsItsOwnTableUntilUnloaded) {
  constexpr UINT kPluginName = 30001;
  // RTLD_LOCAL keeps the plug-in's symbols out of global scope; its resources are found by module,
  // not by symbol.
  void* library = dlopen(KV_RESOURCES_PLUGIN, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  using AddressFunction = const void* (*)();
  // PluginAddress returns an address inside the plug-in, which lets ModuleOf find the plug-in's
  // module.
  const auto address = reinterpret_cast<AddressFunction>(dlsym(library, "PluginAddress"));
  ASSERT_NE(address, nullptr);
  const HINSTANCE plugin = win32::ModuleOf(address());
  ASSERT_NE(plugin, ThisModule());

  std::string text;
  EXPECT_TRUE(win32::FindStringResource(plugin, kPluginName, kEnglish, text));
  EXPECT_EQ(text, "Plug-in");
  // Each module sees only its own strings; lookups never fall back across modules.
  EXPECT_FALSE(win32::FindStringResource(ThisModule(), kPluginName, text));
  EXPECT_FALSE(win32::FindStringResource(plugin, IDS_GREETING, text));

  ASSERT_EQ(dlclose(library), 0);
  // After dlclose the module's table is gone, so the same lookup fails.
  EXPECT_FALSE(win32::FindStringResource(plugin, kPluginName, text));
}

// A module's scripts are parsed once while its file stays the same; a file
// changed in place, with the same size, is read again when it is loaded next.
TEST(ModuleResources, AChangedModuleFileIsReadAgain) {
  constexpr UINT kPluginName = 30001;
  namespace fs = std::filesystem;
  // The process id in the folder name keeps parallel runs from sharing a copy.
  const fs::path folder = fs::temp_directory_path() / ("kvresources-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path copy = folder / "plugin.so";
  fs::copy_file(KV_RESOURCES_PLUGIN, copy, fs::copy_options::overwrite_existing);
  // Loads, reads and unloads the copy on each call, so every call is a fresh load of the bytes the
  // file holds at that moment.
  const auto nameIn = [&copy]() {
    void* library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(library, nullptr) << dlerror();
    if (!library) return std::string();
    const auto address = reinterpret_cast<const void* (*)()>(dlsym(library, "PluginAddress"));
    std::string text;
    win32::FindStringResource(win32::ModuleOf(address()), kPluginName, kEnglish, text);
    dlclose(library);
    return text;
  };
  EXPECT_EQ(nameIn(), "Plug-in");
  EXPECT_EQ(nameIn(), "Plug-in") << "loaded again, unchanged";

  std::string bytes;
  {
    std::ifstream in(copy, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Both quoted words are 9 bytes, so the file keeps its size, and only its content and time can
  // show the change.
  const std::size_t at = bytes.find("\"Plug-in\"");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 9, "\"Plug-on\"");
  std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
  // A file rewritten within the clock's grain would keep its time.
  fs::last_write_time(copy, fs::last_write_time(copy) + std::chrono::seconds(1));
  EXPECT_EQ(nameIn(), "Plug-on");
  fs::remove_all(folder);
}

// Dialog units in (x, y, cx, cy), pixels out (left, top, right, bottom).
struct PixelCase {
  int x, y, cx, cy;
  LONG left, top, right, bottom;
};

class DialogUnits : public testing::TestWithParam<PixelCase> {};

TEST_P(DialogUnits, ScaleByFixedBaseUnitsRoundingHalfAwayFromZero) {
  const PixelCase& c = GetParam();
  const RECT rect = win32::DialogUnitsToPixels(c.x, c.y, c.cx, c.cy);
  EXPECT_EQ(rect.left, c.left);
  EXPECT_EQ(rect.top, c.top);
  EXPECT_EQ(rect.right, c.right);
  EXPECT_EQ(rect.bottom, c.bottom);
}

// The rows fit 1.5 pixels per horizontal unit and 1.625 per vertical unit. For example, 7 gives
// 10.5 and rounds to 11; right is 7 + 50 = 57 units, giving 85.5 and then 86; and -2 gives -3,
// rounding away from zero.
INSTANTIATE_TEST_SUITE_P(Table, DialogUnits,
                         testing::Values(PixelCase{0, 0, 4, 8, 0, 0, 6, 13},
                                         PixelCase{7, 7, 50, 14, 11, 11, 86, 34},
                                         PixelCase{-2, -8, 2, 8, -3, -13, 0, 0},
                                         PixelCase{0, 0, 320, 200, 0, 0, 480, 325}));

}  // namespace

TEST(ResourceLookup, BitmapsComeFromTheFilesTheScriptsName) {
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  // An exact English lookup; the record holds the image read from the file the script names.
  const win32::BitmapResource* english = win32::FindBitmapResource(ThisModule(), IDB_MARKS, kEnglish);
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->file, "bitmaps\\marks_en.bmp");
  EXPECT_EQ(english->width, 4);
  EXPECT_EQ(english->height, 3);
  // Pixels are row-major from the top: in a 4 by 3 image, index 3 ends the first row and index 8
  // starts the third.
  EXPECT_EQ(english->pixels[3], kMagenta) << "top right";
  EXPECT_EQ(english->pixels[8], RGB(0, 0, 255)) << "bottom left";

  ScopedThreadLocale japanese(kJapanese);
  // LoadBitmapA chooses the script by the thread language set just above.
  HBITMAP bitmap = LoadBitmapA(ThisModule(), MAKEINTRESOURCEA(IDB_MARKS));
  ASSERT_NE(bitmap, nullptr);
  BITMAP described;
  ASSERT_EQ(GetObjectA(bitmap, sizeof described, &described), static_cast<int>(sizeof described));
  EXPECT_EQ(described.bmWidth, 3) << "the Japanese script's image";
  EXPECT_EQ(described.bmHeight, 1);
  EXPECT_EQ(described.bmBitsPixel, 24);
  // DescribeGdiObject exposes the handle's pixel list, here the single row from left to right.
  const win32::GdiObjectInfo* info = win32::DescribeGdiObject(bitmap);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(*info->pixels, (std::vector<COLORREF>{RGB(0, 128, 0), RGB(255, 0, 0), kMagenta}));
  EXPECT_TRUE(DeleteObject(bitmap));
  // An id with no bitmap gives a null handle.
  EXPECT_EQ(LoadBitmapA(ThisModule(), MAKEINTRESOURCEA(IDB_MARKS + 100)), nullptr);
}
