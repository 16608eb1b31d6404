#!/usr/bin/env bash
# Configures (once) and builds Orbisan in build/: the targets named, or everything (the
# program, its tools, the tests and the benchmarks) when none is.
#   scripts/build.sh                                        everything
#   scripts/build.sh orbisan orbisan-seed orbisan-guide-pdf only these
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [ $# -gt 0 ]; then
  cmake --build build --parallel --target "$@"
else
  cmake --build build --parallel
fi
