#!/usr/bin/env bash
# Installs what is missing, builds the game and its data set, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNHOLLOW_TESTS=OFF -DVARNHOLLOW_BENCH=OFF
cmake --build build
exec ./build/Varnhollow "$@"
