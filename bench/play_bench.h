#pragma once

namespace bench {

void RegisterPlayBenchmarks();

}  // namespace bench
