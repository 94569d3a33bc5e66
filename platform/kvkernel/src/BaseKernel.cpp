/*
 * Compares C strings like strcmp, ordering a null before any text.
 */
#include <kvkernel/BaseKernel.h>

#include <cstring>

int BaseKernelStrCompare(const char* a, const char* b) {
  if (!a || !b) return (a != nullptr) - (b != nullptr);
  return std::strcmp(a, b);
}
