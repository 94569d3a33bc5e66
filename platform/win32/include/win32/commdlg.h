#pragma once
// The common Open and Save file dialogs and the common colour dialog; the
// installed UI driver answers them.
#include <win32/types.h>

struct OPENFILENAMEA {
  DWORD lStructSize = sizeof(OPENFILENAMEA);
  HWND hwndOwner = nullptr;
  LPCSTR lpstrFilter = nullptr;  // pairs of texts, each ended by '\0', the list by another '\0'
  DWORD nFilterIndex = 0;
  LPSTR lpstrFile = nullptr;     // in: initial name; out: the chosen path
  DWORD nMaxFile = 0;
  LPCSTR lpstrInitialDir = nullptr;
  LPCSTR lpstrTitle = nullptr;
  DWORD Flags = 0;
  LPCSTR lpstrDefExt = nullptr;
};

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

BOOL GetOpenFileNameA(OPENFILENAMEA* request);
BOOL GetSaveFileNameA(OPENFILENAMEA* request);

struct CHOOSECOLORA {
  DWORD lStructSize = sizeof(CHOOSECOLORA);
  HWND hwndOwner = nullptr;
  HWND hInstance = nullptr;
  COLORREF rgbResult = 0;          // in: the initial colour (with CC_RGBINIT); out: the chosen one
  COLORREF* lpCustColors = nullptr;  // 16 custom colours
  DWORD Flags = 0;
  LPARAM lCustData = 0;
};

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
constexpr DWORD CC_SHOWHELP = 0x00000008;
constexpr DWORD CC_SOLIDCOLOR = 0x00000080;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

// TRUE when the user chose a colour, which is then in rgbResult.
BOOL ChooseColorA(CHOOSECOLORA* request);
