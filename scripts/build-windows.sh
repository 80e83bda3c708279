#!/usr/bin/env bash
# Builds the Windows program: bash scripts/build-windows.sh [64|32] (64-bit when no argument is given).
# Installs what is missing, cross-builds SDL2 and its libraries once into a cache folder outside the clone
# (scripts/windows/libs.sh), builds the data generator for this machine, cross-builds Varnhollow.exe and
# the simulation tests into build-windows/<arch>/, and writes build-windows/Varnhollow-<version>-<win64|win32>.zip:
# the program, its DLLs and the generated data folder, ready to unpack and run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/common.sh
arch=$(win_arch "${1:-64}")
bits=64
[ "$arch" = i686 ] && bits=32
jobs=${VARNHOLLOW_JOBS:-$(nproc)}
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

bash scripts/setup.sh windows "$bits"
prefix=$(bash scripts/windows/libs.sh "$arch")

# The data set is the same for every platform: the generator runs here, built for this machine (or the one
# VARNHOLLOW_HOST_DATAGEN names, which scripts/test.sh takes from its own build).
datagen=${VARNHOLLOW_HOST_DATAGEN:-}
if [ -z "$datagen" ] || [ ! -x "$datagen" ]; then
  host=build-windows/host
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLLOW_TESTS=OFF -DVARNHOLLOW_BENCH=OFF >/dev/null
  cmake --build "$host" -j "$jobs" --target varnhollow_datagen
  datagen="$PWD/$host/varnhollow_datagen"
fi

out=build-windows/$arch
cmake -S . -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-$arch.cmake" -DWIN_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=Release -DVARNHOLLOW_BENCH=OFF -DVARNHOLLOW_HOST_DATAGEN="$datagen"
cmake --build "$out" -j "$jobs"

# What a player unpacks: the program, its DLLs and the data folder, nothing of the build.
version=$(sed -n 's/^project(Varnhollow VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=Varnhollow-$version-win$bits
dist=build-windows/dist/$name
rm -rf "$dist" "build-windows/$name.zip"
mkdir -p "$dist"
cp "$out/Varnhollow.exe" "$out"/*.dll "$dist/"
ASAN_OPTIONS=detect_leaks=0 "$datagen" "$dist" tools/names
(cd build-windows/dist && zip -qr "../$name.zip" "$name")
echo "Built $out/Varnhollow.exe and build-windows/$name.zip"
