# Shared by the Windows build scripts (sourced): the architecture from the first argument, package
# installs and the folder that keeps the cross-built libraries between builds.

# "64" (the default) or "32" to the compiler triple's architecture.
win_arch() {
  case "${1:-64}" in
    64 | x86_64) echo x86_64 ;;
    32 | i686 | x86) echo i686 ;;
    *)
      echo "usage: $0 [64|32]" >&2
      return 1
      ;;
  esac
}

as_root() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# Installs those of the named Debian packages that are missing ("name:i386" for a foreign one).
apt_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

# The cross compilers, the tools to fetch and unpack Debian's sources, and the zip maker.
install_cross_packages() {
  local pkg=g++-mingw-w64-x86-64-posix
  [ "$1" = i686 ] && pkg=g++-mingw-w64-i686-posix
  apt_install mingw-w64 "$pkg" cmake ninja-build pkg-config dpkg-dev libutfcpp-dev libgtest-dev zip
}

# Wine for the architecture, a virtual screen to run the game on, and the screenshot tools.
install_run_packages() {
  local wanted=(wine wine64 xvfb xauth x11-apps netpbm xdotool)
  if [ "$1" = i686 ]; then
    dpkg --print-foreign-architectures | grep -qx i386 || { as_root dpkg --add-architecture i386; as_root apt-get update -qq; }
    wanted+=(wine32:i386 libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386)
  fi
  apt_install "${wanted[@]}"
}

# Where the cross-built libraries are kept: outside the clone, so that every clone on the machine shares them.
win_cache_root() {
  if [ -n "${VARNHOLLOW_WIN_CACHE:-}" ]; then
    echo "$VARNHOLLOW_WIN_CACHE"
  elif mkdir -p /var/cache/varnhollow-windows 2>/dev/null && [ -w /var/cache/varnhollow-windows ]; then
    echo /var/cache/varnhollow-windows
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/varnhollow-windows"
  fi
}
