/* Seam to the host kernel library's string comparison (BaseKernelStrCompare):
 * the library relies only on 0 for equal texts and on the sign for order. */
#ifndef ZLLIB_SRC_ZLKERNEL_H
#define ZLLIB_SRC_ZLKERNEL_H

int zlKernelStrCompare(const char *a, const char *b);

#endif
