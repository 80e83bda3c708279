#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, runs every test,
# then gives each fuzz target a short bounded run, then builds the 64-bit and the 32-bit Windows programs
# and runs each under Wine (the 32-bit one where this machine runs 32-bit programs; VARNHOLLOW_WINDOWS_CI=0
# leaves the Windows programs out). Every step uses all the cores this process may run on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
# Each step's wall time and the processor time (user + system) of everything it ran, for the README's figures.
stage_mark=$SECONDS
stage_cpu=0
stage_times=$(mktemp)
trap 'rm -f "$stage_times"' EXIT
stage_done() {
  local cpu
  times >"$stage_times"  # in this shell: a command substitution would count only its own children
  cpu=$(tail -n 1 "$stage_times" | awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%.0f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }')
  echo "== Step done: $1: $((SECONDS - stage_mark)) s wall, $((cpu - stage_cpu)) s processor, $jobs cores"
  stage_mark=$SECONDS
  stage_cpu=$cpu
}
export VARNHOLLOW_JOBS=$jobs
# The default configuration's compile units (the unity build unless the default changes: CI compiles what a
# plain configure gives), line tables as the only debug information (a sanitizer's report still names the file
# and line of every frame), and one ctest test a GoogleTest suite (the suite's tests share one start of the
# instrumented program).
lines=(-DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNHOLLOW_SANITIZE=ON -DVARNHOLLOW_CTEST_BY_SUITE=ON \
  "${lines[@]}"
cmake --build build-asan -j "$jobs"
stage_done "sanitizer build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The long runs (the soak's two game years, the 200 kills) carry the label "long" and are left out here.
(cd build-asan && ctest --output-on-failure -j "$jobs" --timeout 600 -LE long)
stage_done "tests"

# Fuzzers: clang with libFuzzer (GCC has none), each for a few seconds from a fresh corpus seeded with the
# checked-in valid files of tests/fuzz/corpus/<target>/ (so that a short run starts from real shapes). Only
# the fuzz targets and the layers they link are built; as many run at once as there are cores.
if ls tests/fuzz/*_fuzz.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DVARNHOLLOW_FUZZ=ON -DVARNHOLLOW_TESTS=OFF -DVARNHOLLOW_BENCH=OFF "${lines[@]}"
  cmake --build build-fuzz -j "$jobs" --target fuzzers
  stage_done "fuzz build"
  runs=build-fuzz/runs
  rm -rf "$runs"
  mkdir -p "$runs"
  seconds=${FUZZ_SECONDS:-20}
  names=()
  running=0
  for src in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$src" .cpp)
    names+=("$name")
    (
      corpus=$(mktemp -d)
      if [ -d "tests/fuzz/corpus/$name" ]; then cp tests/fuzz/corpus/"$name"/* "$corpus"/; fi
      if ./build-fuzz/"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus" >"$runs/$name.log" 2>&1; then
        echo 0 >"$runs/$name.rc"
      else
        echo $? >"$runs/$name.rc"
      fi
      rm -rf "$corpus"
    ) &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait
  failed=""
  for name in "${names[@]}"; do
    echo "Fuzzing $name for $seconds s"
    tail -n 3 "$runs/$name.log"
    [ "$(cat "$runs/$name.rc" 2>/dev/null || echo 1)" = 0 ] || failed+=" $name"
  done
  if [ -n "$failed" ]; then
    echo "FAILED: fuzz targets:$failed (their whole output in $runs/)" >&2
    exit 1
  fi
  stage_done "fuzz runs"
fi

# The Windows programs: cross-built (with the data generator this build already made), their simulation
# tests and the game's smoke run under Wine. On unless VARNHOLLOW_WINDOWS_CI is 0, off, no or false.
case "${VARNHOLLOW_WINDOWS_CI:-1}" in
  0 | off | OFF | no | false) echo "Windows programs skipped (VARNHOLLOW_WINDOWS_CI=$VARNHOLLOW_WINDOWS_CI)" ;;
  *)
    export VARNHOLLOW_HOST_DATAGEN="$PWD/build-asan/varnhollow_datagen"
    bash scripts/test-windows.sh 64
    stage_done "Windows 64-bit"
    # 32-bit Wine needs a kernel that runs 32-bit Linux programs; elsewhere the program and its zip are
    # still built.
    source scripts/windows/common.sh
    if why=$(runs_32bit_programs); then
      bash scripts/test-windows.sh 32
    else
      bash scripts/build-windows.sh 32
      echo "32-bit Windows tests and smoke run skipped: this machine runs no 32-bit programs ($why)"
    fi
    stage_done "Windows 32-bit"
    ;;
esac
