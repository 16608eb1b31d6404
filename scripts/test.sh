#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (headless).
#   scripts/test.sh              the suite, from build/
#   scripts/test.sh --sanitize   the same suite from build-asan/, compiled with AddressSanitizer
#                                and UndefinedBehaviorSanitizer, then a smoke run of the
#                                benchmarks (never timed); any sanitizer report fails it
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" != "--sanitize" ]; then
  scripts/build.sh
  cd build
  exec ctest --output-on-failure --parallel "$(nproc)"
fi

# Qt keeps a few hundred bytes of its own globals to the end: leaks are not looked for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if [ ! -f build-asan/build.ninja ]; then
  flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build build-asan --parallel
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)")

# The benchmarks as a smoke test: a step that faults or breaks fails the run.
bench=$(mktemp -d)
trap 'rm -rf "$bench"' EXIT
build-asan/bench/orbisan-bench-lists --kind all 3000 "$bench"
build-asan/bench/orbisan-bench-startup 2
