#pragma once
// The Objects page's preview of the interconnectivity table: a row of block
// columns with downward headers, a column of net rows, the connection cells
// between them and the table's lines, in the colours the ICT grid's rows
// hold at the moment it is drawn. Each header shows the object's image from
// bitmap 1008 (twenty by sixteen pixels each, magenta transparent).
#include <mfc/gdi.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pages/colour/Preview.h"
#include "pages/colour/RowColors.h"

namespace kvsettings {

class CICEPreview : public IPreview {
 public:
  // Loads the image list from this library's resources.
  explicit CICEPreview(const IRowColorSource& ictRows);
  virtual ~CICEPreview() = default;
  CICEPreview(const CICEPreview&) = delete;
  CICEPreview& operator=(const CICEPreview&) = delete;

  // Paints on every request, whatever its action.
  void Draw(DRAWITEMSTRUCT* draw) override;

 private:
  struct PreviewItem {
    const char* key;
    const char* label;  // a display name the drawing does not use
  };

  RowColors ColorsOf(const std::string& key) const;
  void DrawItem(CDC& dc, const PreviewItem& item, const RECT& rect);
  void DrawHighlightFrame(CDC& dc, const RECT& rect, COLORREF color);
  void DrawConnections(CDC& dc);
  void DrawLines(CDC& dc);

  const IRowColorSource& rows_;
  std::vector<PreviewItem> blocks_;
  std::vector<PreviewItem> nets_;
  CImageList images_;
  std::map<std::string, int> imageIndexes_;
  std::vector<std::pair<int, int>> connections_;  // block column, net row
};

}  // namespace kvsettings
