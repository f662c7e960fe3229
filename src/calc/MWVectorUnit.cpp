#include "calc/MWVectorUnit.h"

void ClearVectorUpperState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  // The program is built for plain x86-64: the compiler keeps no value in the upper halves, so
  // zeroing them loses nothing. Without AVX the instruction does not exist and is not needed.
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) asm volatile("vzeroupper");
#endif
}
