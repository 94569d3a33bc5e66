/*
 * Draws the two colour previews into a recorded device context and compares the calls with fixed
 * lists. Palette plays the part of a grid as the row-colour source each preview is built on. The
 * Describe overloads and Drawn turn recorded GDI calls into one-line strings, skipping selections
 * and DC settings. Paint fills a DRAWITEMSTRUCT as an owner-drawn button's parent does, then
 * checks that the preview deletes every GDI object it makes and restores the DC's selections. The
 * last test covers the switches that choose a current preview and hand out grids by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pages/colour/ICEPreview.h"
#include "pages/colour/KvPreview.h"
#include "pages/colour/PreviewSwitch.h"
#include "pages/colour/GridSwitch.h"
#include "resource.h"

namespace {

using kvsettings::RowColors;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Rows by key, as a grid would answer.
class Palette : public kvsettings::IRowColorSource {
 public:
  Palette(std::initializer_list<std::pair<const std::string, RowColors>> rows) : rows_(rows) {}
  // Gives a copy of the key's colours, or nullopt for a key with no row, as a grid answers for a
  // row it lacks.
  std::optional<RowColors> Find(const std::string& key) const override {
    auto found = rows_.find(key);
    return found == rows_.end() ? std::nullopt : std::optional<RowColors>(found->second);
  }
  std::map<std::string, RowColors> rows_;
};

std::string Hex(COLORREF color) {
  char text[16];
  // Prints the raw COLORREF, so the red byte comes last: RGB(0xb0, 0, 0) prints "0000b0".
  std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(color));
  return text;
}

std::string Describe(const win32::GdiObjectInfo& object) {
  // A hollow object prints as "hollow" whatever its colour. The "stock" prefix tells a DC's
  // default object apart from one the preview made.
  if (object.hollow) return "hollow";
  return object.stock ? "stock " + Hex(object.color) : Hex(object.color);
}

// A drawing call in one line: what, where, and in which colours.
std::string Describe(const win32::GdiCall& call) {
  // Arguments are joined by commas. Shapes add their pen and brush, LineTo adds its pen, and
  // TextOut adds the text and its colour. MoveTo and other calls show only their arguments.
  std::string text = call.op + "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(call.args[i]);
  }
  text += ")";
  if (call.op == "Rectangle" || call.op == "Ellipse") text += " pen " + Describe(call.penInfo) + " brush " + Describe(call.brushInfo);
  if (call.op == "LineTo") text += " pen " + Describe(call.penInfo);
  if (call.op == "TextOut") text += " \"" + call.text + "\" in " + Hex(call.textColor);
  return text;
}

// What was drawn, without the selections and the DC's settings.
std::vector<std::string> Drawn(const win32::PaintRecord& record, const std::string& only = "") {
  std::vector<std::string> drawn;
  for (const win32::GdiCall& call : record.calls) {
    // rfind with position 0 tests for a prefix. SetPixel starts with "Set" but is kept, because it
    // draws.
    bool setting = call.op.rfind("Select", 0) == 0 || (call.op.rfind("Set", 0) == 0 && call.op != "SetPixel");
    if (setting) continue;
    if (only.empty() || call.op == only) drawn.push_back(Describe(call));
  }
  return drawn;
}

class PreviewsTest : public ::testing::Test {
 protected:
  // A plain static window serves as the button whose DC is recorded.
  void SetUp() override { ASSERT_TRUE(button_.CreateEx(0, "Static", "", WS_VISIBLE, RECT{0, 0, 200, 120}, nullptr, 0)); }

  // Draws as the preview button's parent does on WM_DRAWITEM.
  win32::PaintRecord Paint(kvsettings::IPreview& preview, UINT action = ODA_DRAWENTIRE, RECT item = {0, 0, 200, 120}) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_BUTTON;
    draw.CtlID = 1072;
    draw.itemAction = action;
    draw.hwndItem = button_.m_hWnd;
    draw.rcItem = item;
    draw.hDC = GetDC(button_.m_hWnd);
    // Counted around Draw only, so the DC from GetDC does not affect the comparison.
    std::size_t objectsBefore = win32::LiveGdiObjectCount();
    preview.Draw(&draw);
    EXPECT_EQ(win32::LiveGdiObjectCount(), objectsBefore) << "every pen, brush and font made is deleted";
    ReleaseDC(button_.m_hWnd, draw.hDC);
    // Frees MFC's temporary CDC objects, so none carry over into the next paint.
    AfxDeleteTempDCs();
    win32::PaintRecord record = win32::LastPaintOf(button_.m_hWnd);
    EXPECT_TRUE(record.selectionsRestored);
    return record;
  }

  CWnd button_;
};

// Each key has its own colour, so every shape shows which row coloured it.
const Palette kSchematicRows{
    {"BACKGROUND_LAYER", {RGB(0, 0, 0)}}, {"BORDER_LAYER", {RGB(0, 0, 0xb0)}}, {"GRID_LAYER", {RGB(255, 255, 255)}},
    {"BOX", {RGB(0xb0, 0, 0)}},          {"PIN", {RGB(0xe0, 0, 0)}},          {"NET", {RGB(0, 0xe0, 0)}},
    {"LABEL", {RGB(0x11, 0, 0)}},        {"ATTRIBUTE", {RGB(0x22, 0, 0)}},    {"TEXT", {RGB(0x33, 0, 0)}},
    {"CIRCLE", {RGB(0x44, 0, 0)}},       {"LINE", {RGB(0x55, 0, 0)}},
};

}  // namespace

TEST_F(PreviewsTest, TheSchematicSampleIsDrawnInTheRowsColoursAtFixedPlaces) {
  kvsettings::CKvPreview preview(kSchematicRows);
  // Only the background and the border, inset by 3, follow the 40x35 item. The other shapes keep
  // fixed coordinates and reach past it. The border pen prints "b00000" for BORDER_LAYER's RGB(0,
  // 0, 0xb0), while BOX's RGB(0xb0, 0, 0) prints "0000b0".
  win32::PaintRecord record = Paint(preview, ODA_DRAWENTIRE, RECT{0, 0, 40, 35});
  std::vector<std::string> drawn = Drawn(record);
  std::vector<std::string> shapes;
  for (const std::string& call : drawn)
    if (call.rfind("SetPixel", 0) != 0) shapes.push_back(call);
  EXPECT_THAT(shapes, ElementsAre("Rectangle(0,0,40,35) pen stock 000000 brush 000000",
                                  "Rectangle(3,3,37,32) pen b00000 brush 000000",
                                  "Rectangle(20,15,50,60) pen 0000b0 brush 000000",
                                  "MoveTo(50,25)",
                                  "LineTo(60,25) pen 0000e0",
                                  "Ellipse(50,45,60,55) pen 0000e0 brush 000000",
                                  "MoveTo(60,25)",
                                  "LineTo(90,25) pen 00e000",
                                  "LineTo(90,45) pen 00e000",
                                  "LineTo(120,45) pen 00e000",
                                  "Rectangle(115,40,125,50) pen 00e000 brush 00e000",
                                  "TextOut(90,50) \"LABEL\" in 000011",
                                  "TextOut(20,60) \"ATTR\" in 000022",
                                  "TextOut(20,80) \"TEXT\" in 000033",
                                  "Ellipse(60,70,80,90) pen 000044 brush 000000"));
  for (const win32::GdiCall& call : record.calls) {
    if (call.op != "TextOut") continue;
    // Every sample text is drawn in transparent mode, with the background colour set to black.
    EXPECT_EQ(call.backgroundMode, TRANSPARENT);
    EXPECT_EQ(call.backgroundColor, RGB(0, 0, 0));
    EXPECT_TRUE(call.fontInfo.stock) << "the texts keep the DC's own font";
  }
}

TEST_F(PreviewsTest, GridDotsFormAFifteenPixelLatticeKeptFourPixelsInside) {
  kvsettings::CKvPreview preview(kSchematicRows);
  // 4, 19, 34 fit across 0..40 (34 < 36); 4, 19 fit down 0..35 (19 < 31).
  EXPECT_THAT(Drawn(Paint(preview, ODA_DRAWENTIRE, RECT{0, 0, 40, 35}), "SetPixel"),
              ElementsAre("SetPixel(4,4,16777215)", "SetPixel(19,4,16777215)", "SetPixel(34,4,16777215)",
                          "SetPixel(4,19,16777215)", "SetPixel(19,19,16777215)", "SetPixel(34,19,16777215)"));
  // For 38x23, dots need x < 34 and y < 19, which leaves x 4 and 19 at y 4: two dots. 16777215 is
  // GRID_LAYER's white printed as a decimal int.
  EXPECT_EQ(Drawn(Paint(preview, ODA_DRAWENTIRE, RECT{0, 0, 38, 23}), "SetPixel").size(), 2u)
      << "no dot within four pixels of the right or bottom edge";
}

TEST_F(PreviewsTest, AFocusOrSelectionChangeLeavesTheSampleAsItIs) {
  kvsettings::CKvPreview preview(kSchematicRows);
  // Drawn drops setting calls, so empty means no shape, line, text or pixel was drawn.
  EXPECT_TRUE(Drawn(Paint(preview, ODA_FOCUS)).empty());
  EXPECT_TRUE(Drawn(Paint(preview, ODA_SELECT)).empty());
}

TEST_F(PreviewsTest, TheSchematicSampleFollowsARowsNewColourAtTheNextDraw) {
  // The preview is built on the copy and then the copy is changed. The new colour shows, so
  // colours are looked up at each draw; RGB(1, 2, 3) prints "030201".
  Palette rows = kSchematicRows;
  kvsettings::CKvPreview preview(rows);
  rows.rows_["NET"].color = RGB(1, 2, 3);
  std::vector<std::string> drawn = Drawn(Paint(preview));
  EXPECT_THAT(drawn, Contains("LineTo(120,45) pen 030201"));
  EXPECT_THAT(drawn, Contains("Rectangle(115,40,125,50) pen 030201 brush 030201"));
}

namespace {

constexpr COLORREF kInvalid = RGB(0xb0, 0xb0, 0xb0);
// Text colours RGB(n, 0, 0) print as "00000n", so each text shows which row it came from.
// INVALIDCELL supplies the background and HIGHLIGHT_LAYER the frame.
const Palette kIctRows{
    {"INVALIDCELL", {kInvalid, 0}},
    {"HIGHLIGHT_LAYER", {RGB(0x12, 0x34, 0x56), 0}},
    {"BLOCK", {RGB(0, 0x60, 0xc0), RGB(1, 0, 0)}},
    {"COMPONENT", {RGB(0x80, 0xb0, 0xe0), RGB(2, 0, 0)}},
    {"NET", {RGB(0xe0, 0x20, 0x20), RGB(3, 0, 0)}},
    {"EDITCELL", {RGB(0xe0, 0xe0, 0xe0), RGB(4, 0, 0)}},
};

}  // namespace

TEST_F(PreviewsTest, TheTableHeadersShowTheirImageAndSampleTextInTheirRowsColours) {
  kvsettings::CICEPreview preview(kIctRows);
  win32::PaintRecord record = Paint(preview);
  std::vector<std::string> drawn = Drawn(record);
  ASSERT_GE(drawn.size(), 6u);
  // The background is the INVALIDCELL colour drawn with the stock pen. Headers are 21 pixels wide
  // starting at x 72: 72, 93, 114 and so on. The frame sits one pixel inside the first header, in
  // HIGHLIGHT_LAYER's colour, printed "563412", with a hollow brush. Net rows are 18 high from y
  // 52 and 70 wide from x 2.
  EXPECT_EQ(drawn[0], "Rectangle(0,0,200,120) pen stock 000000 brush b0b0b0");
  // The first block header ("BLOCK", the row labelled "View"), then its frame.
  EXPECT_EQ(drawn[1], "Rectangle(72,2,93,52) pen c06000 brush c06000");
  EXPECT_EQ(drawn[2], "ImageList_Draw(2,73,5,1,16711935,1008,20)");
  EXPECT_EQ(drawn[3], "TextOut(90,26) \"$1X\" in 000001");
  EXPECT_EQ(drawn[4], "Rectangle(73,3,93,52) pen 563412 brush hollow");
  // "COMPONENT" (the row labelled "Block") one cell to the right.
  EXPECT_EQ(drawn[5], "Rectangle(93,2,114,52) pen e0b080 brush e0b080");
  // A key without a row is black on black; the nets run down the left.
  EXPECT_THAT(drawn, Contains("Rectangle(114,2,135,52) pen 000000 brush 000000"));
  EXPECT_THAT(drawn, Contains("ImageList_Draw(5,115,5,1,16711935,1008,20)"));
  EXPECT_THAT(drawn, Contains("Rectangle(2,52,72,70) pen 2020e0 brush 2020e0"));
  EXPECT_THAT(drawn, Contains("ImageList_Draw(7,5,53,1,16711935,1008,20)"));
  EXPECT_THAT(drawn, Contains("TextOut(28,56) \"$1X\" in 000003"));
  EXPECT_THAT(drawn, Contains("ImageList_Draw(11,5,125,1,16711935,1008,20)")) << "the port, last of the nets";

  int headerTexts = 0;
  // Header texts at x 28 are net names and lie flat. The others are block names turned by -900, in
  // tenths of a degree. All use bold 11-high Tahoma.
  for (const win32::GdiCall& call : record.calls) {
    if (call.op != "TextOut" || call.text != "$1X") continue;
    ++headerTexts;
    bool downward = call.args[0] != 28;
    EXPECT_EQ(call.fontInfo.font.lfEscapement, downward ? -900 : 0);
    EXPECT_STREQ(call.fontInfo.font.lfFaceName, "Tahoma");
    EXPECT_EQ(call.fontInfo.font.lfHeight, 11);
    EXPECT_EQ(call.fontInfo.font.lfWeight, FW_BOLD);
  }
  EXPECT_EQ(headerTexts, 12) << "seven blocks and five nets";
}

TEST_F(PreviewsTest, ConnectionCellsLeaveTheFpgaColumnEmptyAndTheLinesCloseTheTable) {
  kvsettings::CICEPreview preview(kIctRows);
  win32::PaintRecord record = Paint(preview);
  std::vector<std::string> cells;
  // Each "P1" cell text sits 5 right and 4 down from its cell. Block 6 is at x 72 + 6·21 = 198 and
  // net 4 at y 52 + 4·18 = 124, which gives "203,128". The texts use EDITCELL's text colour, and
  // the filled cell uses its colour "e0e0e0".
  for (const win32::GdiCall& call : record.calls)
    if (call.op == "TextOut" && call.text == "P1") {
      cells.push_back(std::to_string(call.args[0]) + "," + std::to_string(call.args[1]));
      EXPECT_EQ(call.textColor, RGB(4, 0, 0));
      EXPECT_STREQ(call.fontInfo.font.lfFaceName, "Tahoma");
      EXPECT_EQ(call.fontInfo.font.lfEscapement, 0);
    }
  EXPECT_EQ(cells.size(), 26u);
  EXPECT_THAT(cells, Contains("77,56"));                     // block 0, net 0
  EXPECT_THAT(cells, Contains("203,128"));                   // block 6, net 4
  EXPECT_THAT(cells, Not(Contains("140,56")));               // the FPGA column
  EXPECT_THAT(cells, Not(Contains("98,128")));               // block 1 has no net 4
  EXPECT_THAT(Drawn(record), Contains("Rectangle(72,52,93,70) pen e0e0e0 brush e0e0e0"));

  std::vector<std::string> lines = Drawn(record, "LineTo");
  // Two outer lines, then eight column lines for seven blocks, then six row lines for five nets.
  // 219 = 72 + 7·21 and 142 = 52 + 5·18.
  ASSERT_EQ(lines.size(), 2u + 8u + 6u);
  EXPECT_EQ(lines[0], "LineTo(2,2) pen c0c0c0");
  EXPECT_EQ(lines[1], "LineTo(219,2) pen c0c0c0");
  EXPECT_EQ(lines[9], "LineTo(219,142) pen c0c0c0") << "the last column line";
  EXPECT_EQ(lines.back(), "LineTo(219,142) pen c0c0c0") << "the last row line";
  EXPECT_TRUE(record.calls.back().fontInfo.stock) << "the table lines are drawn after the DC's font is back";
}

TEST_F(PreviewsTest, WithoutTheBackgroundAndHighlightRowsTheTableIsBlackAndFramedInMagenta) {
  Palette rows{};
  kvsettings::CICEPreview preview(rows);
  // Even on ODA_FOCUS the table is drawn, unlike the schematic sample. With no rows, the
  // background falls back to black and the frame to magenta.
  std::vector<std::string> drawn = Drawn(Paint(preview, ODA_FOCUS));
  ASSERT_GE(drawn.size(), 5u) << "the table is drawn on every request";
  EXPECT_EQ(drawn[0], "Rectangle(0,0,200,120) pen stock 000000 brush 000000");
  EXPECT_EQ(drawn[4], "Rectangle(73,3,93,52) pen ff00ff brush hollow");
}

TEST_F(PreviewsTest, ThePreviewLoadsItsImagesFromTheLibraryAndLetsThemGo) {
  // The count rises by one while the preview exists and falls back when it is destroyed. The strip
  // it loads holds 20 images of 16x16 in one row.
  std::size_t lists = win32::LiveImageListCount();
  {
    Palette rows{};
    kvsettings::CICEPreview preview(rows);
    EXPECT_EQ(win32::LiveImageListCount(), lists + 1);
  }
  EXPECT_EQ(win32::LiveImageListCount(), lists);
  CBitmap strip;
  ASSERT_TRUE(strip.LoadBitmap(IDB_ICT_OBJECTS));
  BITMAP bitmap;
  ASSERT_TRUE(strip.GetBitmap(&bitmap));
  EXPECT_EQ(bitmap.bmWidth, 16 * 20);
  EXPECT_EQ(bitmap.bmHeight, 16);
}

namespace {

// Counts its Draw calls so the switch test can tell which preview was drawn.
class CountingPreview : public kvsettings::IPreview {
 public:
  void Draw(DRAWITEMSTRUCT*) override { ++draws; }
  int draws = 0;
};

}  // namespace

TEST(PreviewSwitches, TheSwitchesHandOutWhatTheyHoldByNameAndDrawOnlyACurrentPreview) {
  CountingPreview schematic;
  CountingPreview ict;
  CPreviewSwitch previews;
  DRAWITEMSTRUCT draw;
  // DrawCurrent before any Add draws nothing. Each Add makes the newest preview current, and
  // selecting an unknown name leaves none current.
  previews.DrawCurrent(&draw);
  previews.Add("KVN", &schematic);
  previews.Add("ICT", &ict);
  previews.DrawCurrent(&draw);
  EXPECT_EQ(ict.draws, 1) << "the one added last is current";
  previews.Select("KVN");
  previews.DrawCurrent(&draw);
  EXPECT_EQ(schematic.draws, 1);
  previews.Select("nothing");
  previews.DrawCurrent(&draw);
  EXPECT_EQ(schematic.draws + ict.draws, 2) << "no current preview draws nothing";

  CGridSwitch grids;
  alignas(8) char somewhere = 0;
  auto* kv = reinterpret_cast<kvsettings::CMappingGrid*>(&somewhere);
  // Get returns the pointer added under a name, and null for a name never added.
  grids.Add("KV", kv);
  EXPECT_EQ(grids.Get("KV"), kv);
  EXPECT_EQ(grids.Get("ICT"), nullptr);
}
