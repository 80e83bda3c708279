#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, runs every test,
# then gives each fuzz target a short bounded run, then builds the 64-bit Windows program and runs it under
# Wine (VARNHOLLOW_WINDOWS_CI=0 leaves that out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNHOLLOW_SANITIZE=ON
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The long runs (the soak's two game years, the 200 kills) carry the label "long" and are left out here.
(cd build-asan && ctest --output-on-failure -j "$jobs" --timeout 600 -LE long)

# Fuzzers: clang with libFuzzer, each for a few seconds from a fresh corpus seeded with the checked-in
# valid files of tests/fuzz/corpus/<target>/ (so that a short run starts from real shapes).
if ls tests/fuzz/*_fuzz.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DVARNHOLLOW_FUZZ=ON -DVARNHOLLOW_TESTS=OFF -DVARNHOLLOW_BENCH=OFF
  cmake --build build-fuzz -j "$jobs"
  for src in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$src" .cpp)
    corpus=$(mktemp -d)
    if [ -d "tests/fuzz/corpus/$name" ]; then cp tests/fuzz/corpus/"$name"/* "$corpus"/; fi
    echo "Fuzzing $name for ${FUZZ_SECONDS:-20} s"
    # One input may take at most 10 s: a slow input (a loader gone quadratic) fails the run like a crash.
    ./build-fuzz/"$name" -max_total_time="${FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 3
    rm -rf "$corpus"
  done
fi

# The 64-bit Windows program: cross-built, its simulation tests and the game's smoke run under Wine.
# On unless VARNHOLLOW_WINDOWS_CI is 0, off, no or false. (The 32-bit one is scripts/test-windows.sh 32;
# see the README.)
case "${VARNHOLLOW_WINDOWS_CI:-1}" in
  0 | off | OFF | no | false) echo "Windows program skipped (VARNHOLLOW_WINDOWS_CI=$VARNHOLLOW_WINDOWS_CI)" ;;
  *) bash scripts/test-windows.sh 64 ;;
esac
