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

# Whether this machine runs 32-bit x86 Linux programs (what 32-bit Wine needs): installs the i386 C library
# and runs its loader. Succeeds when it runs; otherwise fails and prints why (the kernel's "Exec format
# error" where it has no 32-bit support).
runs_32bit_programs() {
  local out
  if ! dpkg-query -W -f='${Status}' libc6:i386 2>/dev/null | grep -q "install ok installed"; then
    if ! dpkg --print-foreign-architectures | grep -qx i386; then as_root dpkg --add-architecture i386; fi
    as_root apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends \
      -o DPkg::Lock::Timeout=600 libc6:i386 >&2
  fi
  if out=$(/lib/ld-linux.so.2 --version 2>&1); then return 0; fi
  echo "${out##*: }" | tail -n 1
  return 1
}
