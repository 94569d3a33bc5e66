/*
 * Keeps image lists loaded from bitmap resources. Each handle maps to the bitmap id, image width,
 * number of whole images and mask colour. Drawing copies no pixels: it records one ImageList_Draw
 * call on the device context through RecordDrawing.
 */
#include <win32/commctrl.h>
#include <win32/icons.h>
#include <win32/resources.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <utility>

#include "gdi_record.h"

namespace win32 {

namespace {

struct ImageList {
  UINT bitmapId = 0;
  int imageWidth = 0;
  // Integer division: a 100-pixel-wide bitmap with 16-pixel images holds 6, and its last 4 columns
  // are never drawn.
  int imageCount = 0;  // whole images across the bitmap
  COLORREF mask = CLR_NONE;
};

struct ImageListTable {
  std::mutex mutex;
  std::map<HIMAGELIST, ImageList> lists;
  UINT_PTR next = 0x3000;
};

ImageListTable& Lists() {
  static ImageListTable table;
  return table;
}

}  // namespace

std::size_t LiveImageListCount() {
  ImageListTable& table = Lists();
  std::lock_guard lock(table.mutex);
  return table.lists.size();
}

}  // namespace win32

// Only bitmaps named by integer id with a positive image width are accepted; the height and flag
// parameters are ignored.
HIMAGELIST ImageList_LoadImageA(HINSTANCE module, LPCSTR name, int imageWidth, int, COLORREF mask, UINT type, UINT) {
  if (type != IMAGE_BITMAP || !IS_INTRESOURCE(name) || imageWidth <= 0) return nullptr;
  auto id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(name));
  const win32::BitmapResource* bitmap = win32::FindBitmapResource(module, id);
  if (!bitmap) return nullptr;
  auto& table = win32::Lists();
  std::lock_guard lock(table.mutex);
  auto list = reinterpret_cast<HIMAGELIST>(table.next += 4);
  table.lists.emplace(list, win32::ImageList{id, imageWidth, bitmap->width / imageWidth, mask});
  return list;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
  win32::ImageList drawn;
  {
    auto& table = win32::Lists();
    std::lock_guard lock(table.mutex);
    auto it = table.lists.find(list);
    // An index outside 0 to imageCount-1 fails with nothing recorded.
    if (it == table.lists.end() || index < 0 || index >= it->second.imageCount) return FALSE;
    drawn = it->second;
  }
  win32::GdiCall call;
  call.op = "ImageList_Draw";
  // The arguments run index, x, y, style, mask, bitmap id and image width.
  call.args = {index, x, y, static_cast<long>(style), static_cast<long>(drawn.mask), static_cast<long>(drawn.bitmapId),
               drawn.imageWidth};
  return win32::RecordDrawing(dc, std::move(call));
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  auto& table = win32::Lists();
  std::lock_guard lock(table.mutex);
  return table.lists.erase(list) ? TRUE : FALSE;
}
