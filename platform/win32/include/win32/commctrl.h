#pragma once
// Image lists made from a bitmap resource: a strip of equal images side by
// side, one colour of which is transparent. Nothing is rendered; drawing an
// image is recorded on the device context ("ImageList_Draw") with the image's
// index, the point, the style, the transparent colour, the bitmap's id and
// the image width.
#include <win32/types.h>

#include <cstddef>

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_DEFAULTCOLOR = 0;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;

// Null when the module has no bitmap resource `name` (an id) or the type is
// not IMAGE_BITMAP.
HIMAGELIST ImageList_LoadImageA(HINSTANCE module, LPCSTR name, int imageWidth, int grow, COLORREF mask, UINT type,
                                UINT flags);
// Fails for an index past the images the bitmap holds.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
BOOL ImageList_Destroy(HIMAGELIST list);

namespace win32 {
// Image lists made and not yet destroyed.
std::size_t LiveImageListCount();
}  // namespace win32
