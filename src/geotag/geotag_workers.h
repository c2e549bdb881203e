// Work over photos on the machine's cores: each photo's job runs on one of a few threads (the
// caller's among them), and each job writes only its own result, so the caller reads the
// results in the photos' order once all have run.
#pragma once

#include <cstddef>
#include <functional>

namespace kv {

// The number of threads a geotagging run uses: the setting geotag_workers (1 to 8), else 2.
int GeotagWorkersInForce();

// Runs work(i, worker) once for every i below `count` on `workers` threads; `worker` (0 to
// workers - 1) tells which, for buffers kept per thread. Returns when every job has run.
void ForEachOnWorkers(size_t count, int workers,
                      const std::function<void(size_t index, int worker)>& work);

}  // namespace kv
