// Reader of Windows bitmap files: the uncompressed 24- and 32-bit kind that
// the resource scripts embed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "resource_script.h"

namespace win32::detail {
namespace {

// File header, then an info header of at least 40 bytes; a bigger header only moves where the
// pixels start, given by the offset at byte 10.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
// Bounds each side to 32768 pixels, which keeps width times rows within the size checks below.
constexpr int kLargestSide = 0x8000;

// Little-endian reads. The caller has already checked that the header bytes exist, so at + 3 stays
// in range.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

std::uint16_t Read16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

}  // namespace

// Fills `bitmap` only after every check passes, so on false it is left untouched. Pixels come out
// as top-down rows of COLORREF values.
bool DecodeBitmapFile(std::string_view bytes, BitmapResource& bitmap) {
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || !bytes.starts_with("BM")) return false;
  const std::uint32_t pixelOffset = Read32(bytes, 10);
  if (Read32(bytes, 14) < kInfoHeaderSize) return false;
  const auto width = static_cast<std::int32_t>(Read32(bytes, 18));
  const auto height = static_cast<std::int32_t>(Read32(bytes, 22));
  const std::uint16_t bitsPerPixel = Read16(bytes, 28);
  // Requires one plane and no compression.
  if (Read16(bytes, 26) != 1 || Read32(bytes, 30) != kUncompressed) return false;
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return false;
  // A negative height marks rows stored from the top.
  const bool topDown = height < 0;
  const int rows = topDown ? -height : height;
  if (width <= 0 || rows <= 0 || width > kLargestSide || rows > kLargestSide) return false;

  const std::size_t bytesPerPixel = bitsPerPixel / 8;
  // Each stored row is padded to a multiple of 4 bytes: width 3 at 24 bits gives 9 bytes, rounded
  // to 12.
  const std::size_t stride = (static_cast<std::size_t>(width) * bytesPerPixel + 3) / 4 * 4;
  // Every row must lie inside the data, counted from the pixel offset.
  if (pixelOffset > bytes.size() || bytes.size() - pixelOffset < stride * static_cast<std::size_t>(rows)) return false;

  bitmap.width = width;
  bitmap.height = rows;
  bitmap.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), 0);
  for (int row = 0; row < rows; ++row) {
    // Bottom-up files keep the image's last row first, so output row 0 reads stored row rows - 1.
    const std::size_t stored = pixelOffset + stride * static_cast<std::size_t>(topDown ? row : rows - 1 - row);
    for (int column = 0; column < width; ++column) {
      const std::size_t at = stored + static_cast<std::size_t>(column) * bytesPerPixel;
      // Stored bytes run blue, green, red, with a fourth byte at 32 bits that is ignored.
      auto channel = [&](std::size_t i) { return static_cast<BYTE>(bytes[at + i]); };
      bitmap.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)] =
          RGB(channel(2), channel(1), channel(0));
    }
  }
  return true;
}

}  // namespace win32::detail
