# Shared by the Windows build scripts (sourced): the architecture from the first argument and the folder
# that keeps the cross-built libraries between builds. (scripts/setup.sh windows installs the packages.)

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
