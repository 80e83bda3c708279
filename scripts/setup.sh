#!/usr/bin/env bash
# Installs the Debian packages the game, its data generator and its tests need (as root, or through sudo).
# "setup.sh windows [64|32]" also installs what cross-builds the Windows program of that width and runs
# it under Wine on a virtual screen (64-bit when no width is given).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libutfcpp-dev
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  libboost-graph-dev  # the baseline of bench/pathfinding_bench only
  valgrind  # the callgrind mode of bench/world_bench only
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  xvfb xauth xdg-utils
)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

if [ "${1:-}" = windows ]; then
  # The -posix compilers: the default win32 thread model lacks std::mutex. dpkg-dev unpacks Debian's
  # source packages of SDL2 and its libraries (scripts/windows/libs.sh); xdotool, x11-apps and netpbm
  # drive the game and take its screenshot in the smoke run.
  packages+=(mingw-w64 dpkg-dev zip wine x11-apps netpbm xdotool)
  case "${2:-64}" in
    64) packages+=(g++-mingw-w64-x86-64-posix wine64) ;;
    32)
      packages+=(g++-mingw-w64-i686-posix wine32:i386 libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386)
      if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $SUDO dpkg --add-architecture i386
      fi
      ;;
    *)
      echo "usage: $0 [windows [64|32]]" >&2
      exit 1
      ;;
  esac
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
