// TM30_VECTOR_CLONES marks a hot loop function for a second, AVX2 clone that
// the loader picks on processors that have it; the default clone serves the
// rest. Neither clone uses fused multiply-add, so both round as scalar code.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define TM30_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TM30_VECTOR_CLONES
#endif
