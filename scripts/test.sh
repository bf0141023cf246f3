#!/usr/bin/env bash
# Sets up a fresh machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, unoptimized and optimized, and runs every test
# through CTest in both builds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-test"
"$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMASET_SANITIZE=ON
cmake --build "$build" -j "$(nproc)"

# The optimizer warns about code and lays out stacks differently, so the
# same build optimized is built and tested too.
optimized="$top/build-test-optimized"
"$top/scripts/setup.sh" "$optimized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMASET_SANITIZE=ON
cmake --build "$optimized" -j "$(nproc)"

# The fuzz targets need clang's libFuzzer: their own build, and a short,
# bounded run from the shared AAF files.
fuzz="$top/build-fuzz"
"$top/scripts/setup.sh" "$fuzz" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMASET_SANITIZE=ON -DLUMASET_FUZZ=ON -DLUMASET_BENCHMARKS=OFF
cmake --build "$fuzz" --target fuzzers -j "$(nproc)"
ctest --test-dir "$fuzz" -R _fuzzer_short --output-on-failure

cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
ctest --test-dir "$optimized" --output-on-failure -j "$(nproc)" --timeout 600
