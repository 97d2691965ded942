#pragma once

namespace bench {

void RegisterSystemBenchmarks();

}  // namespace bench
