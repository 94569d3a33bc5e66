/* Multi-valued logic literals: binary texts of '0', '1', undefined ('X',
 * 'x') and high-impedance ('Z', 'z') digits, expanded from and condensed
 * into octal, decimal and hexadecimal texts. Output buffers are the
 * caller's and must hold the whole result: 3 or 4 characters per input
 * character when expanding octal or hexadecimal, up to 32 for decimal (a
 * negative number fills the word), one per digit group plus 2 for a radix marker
 * when condensing, ceil(bits * log10(2)) + 3 for decimal. */
#ifndef ZLLIB_ZLLOGIC_H
#define ZLLIB_ZLLOGIC_H

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

int zlLogicIsBin(const char *text);
int zlLogicIsAllZ(const char *text);

/* 1 when every character was valid; an invalid one expands to 'X's. */
int zlLogicOctToBin(const char *octal, char *output);
int zlLogicHexToBin(const char *hexadecimal, char *output);
/* 1 converted, 0 refused. */
int zlLogicDecToBin(const char *decimal, char *output);

/* marker 1 appends "\O", "\H" or "\D". */
int zlLogicBinToOct(const char *binary, char *output, int marker);
int zlLogicBinToHex(const char *binary, char *output, int marker);
int zlLogicBinToDec(const char *binary, char *output, int marker);

/* A literal with an optional radix marker ("1F\H"): 1, 8, 10 or 16 for
 * the radix read, 0 when refused. */
int zlLogicLiteralToBin(const char *literal, char *output);

ZL_END_DECLS

#endif
