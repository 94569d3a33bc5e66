#pragma once
// The control kit's file-system object: what a file-list editor asks of a
// file name.
#include <mfc/afxstring.h>

class SECFileSystem {
 public:
  // Non-zero when a file (not a folder) of that name exists.
  BOOL FileExists(LPCSTR name) const;
  // The name made absolute against the current folder, with "." and ".."
  // resolved and doubled separators dropped, written with backslashes
  // ("C:\scripts\start.kvs", "\home\me\start.kvs"); empty for an empty name.
  CString GetNormalizedPath(LPCSTR name) const;
};
