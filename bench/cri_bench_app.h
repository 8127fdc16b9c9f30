// The offscreen application the CRI window benchmarks run in.
#pragma once
#include "bench_app.h"

namespace CriBench {

inline void ensureApp() { BenchApp::ensure(); }

}  // namespace CriBench
