#!/usr/bin/env bash
# Cross-builds SDL2, SDL2_image, SDL2_ttf (with FreeType), SDL2_mixer and GoogleTest for Windows from
# Debian's own source packages, into a prefix outside the clone, and prints the prefix.
# Usage: libs.sh x86_64|i686. The prefix is keyed by the source versions, the compiler and this recipe,
# so every build on the machine reuses it until one of them changes; a missing prefix is built once.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/common.sh"
arch=$1
root="$(cd "$here/../.." && pwd)"

# Binary package whose version names the source, and the source package to fetch.
sources=(libsdl2-dev:libsdl2 libfreetype-dev:freetype libsdl2-ttf-dev:libsdl2-ttf
  libsdl2-image-dev:libsdl2-image libsdl2-mixer-dev:libsdl2-mixer)

candidate() { apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ {print $2}'; }
key_versions() {
  local entry version out=""
  for entry in "${sources[@]}"; do
    version=$(candidate "${entry%%:*}")
    if [ -z "$version" ] || [ "$version" = "(none)" ]; then return 1; fi
    out+="-${entry#*:}_${version}"
  done
  echo "$out"
}
versions=$(key_versions) || { as_root apt-get update -qq >&2; versions=$(key_versions); }
gtest_version=$(dpkg-query -W -f='${Version}' libgtest-dev)
compiler_version=$(dpkg-query -W -f='${Version}' "gcc-mingw-w64-${arch/_/-}-posix" 2>/dev/null || echo unknown)
recipe=$(cat "$here/libs.sh" "$root/cmake/mingw-$arch.cmake" | sha256sum | cut -c1-8)  # contents only: every clone path shares the prefix
key="$arch${versions}-googletest_${gtest_version}-gcc_${compiler_version}-r${recipe}"
key=${key//[:~]/_}

cache=$(win_cache_root)
prefix="$cache/$key"
mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building the Windows libraries ($arch) into $prefix" >&2
work=$(mktemp -d "$cache/work-$arch.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Installed in place (the libraries' CMake and pkg-config files record it); marked complete at the end.
rm -rf "$prefix"
staging="$prefix"

# Debian's source packages, fetched through a private list of deb-src entries (the system's own
# addresses and keys): the system's apt configuration stays as it is.
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types: .*/Types: deb-src/' "$f" > "$work/apt/sources.list.d/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$work/apt/sources.list.d/system-src.list"
fi
aptopts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
  -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" -o APT::Sandbox::User=root)
apt-get "${aptopts[@]}" update -qq >&2
for entry in "${sources[@]}"; do
  name=${entry#*:}
  version=$(candidate "${entry%%:*}")
  (cd "$work/src" && { apt-get "${aptopts[@]}" source -qq "$name=$version" >&2 ||
    apt-get "${aptopts[@]}" source -qq "$name" >&2; })
done
src_dir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

toolchain="$root/cmake/mingw-$arch.cmake"
common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DWIN_PREFIX="$staging" -DCMAKE_INSTALL_PREFIX="$staging"
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_SHARED_LINKER_FLAGS=-static-libgcc)
build() {
  local dir=$1
  shift
  local out="$work/build/$(basename "$dir")"
  cmake -S "$dir" -B "$out" "${common[@]}" "$@" >&2
  cmake --build "$out" -j "$(nproc)" >&2
  cmake --install "$out" >&2
}
# SDL2 as a DLL; FreeType linked into SDL2_ttf.dll; the image and mixer libraries carry their own
# PNG and WAV readers. HarfBuzz is left out: the game lays out and draws text one glyph at a time.
build "$(src_dir libsdl2)" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
build "$(src_dir freetype)" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build "$(src_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
build "$(src_dir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_BACKEND_STB=ON
build "$(src_dir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MP3_MPG123=OFF
# GoogleTest from the sources Debian ships with libgtest-dev, for the simulation tests.
build /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF
# utfcpp is header-only; the toolchain hides the host's headers, so the prefix gets a copy.
cp -r /usr/include/utf8cpp "$staging/include/"

touch "$prefix/.complete"
echo "$prefix"
