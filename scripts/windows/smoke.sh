#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine on a virtual screen: the simulation tests, then the game
# from start to the main menu (start-up log lines, a screenshot) and out through the menu's Quit.
# Usage: smoke.sh x86_64|i686 <build folder>. Fails loudly when Wine cannot run the program here.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/common.sh"
arch=$1
out="$(cd "$2" && pwd)"

bits=64
[ "$arch" = i686 ] && bits=32
bash "$here/../setup.sh" windows "$bits"
if [ "$arch" = x86_64 ]; then
  wine=/usr/lib/wine/wine64
else
  wine=/usr/lib/wine/wine
fi
if ! "$wine" --version >/dev/null 2>&1; then
  echo "FAILED: $wine cannot run on this machine ($("$wine" --version 2>&1 | tail -n 1))." >&2
  [ "$arch" = i686 ] && echo "32-bit Wine needs a kernel that runs 32-bit Linux programs." >&2
  exit 1
fi
export WINELOADER=$wine
export WINEPREFIX="$out/wineprefix"
export WINEDEBUG=-all
export SDL_AUDIODRIVER=dummy
server=/usr/lib/wine/wineserver
user_dir="$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Roaming/Tessaroq/Varnhollow"

xvfb_pid=""
cleanup() {
  WINEPREFIX="$WINEPREFIX" "$server" -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# A virtual screen of our own; Xvfb writes the display number it took.
exec 8< <(Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 30 display <&8
export DISPLAY=":$display"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix $WINEPREFIX"
  WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot -i >/dev/null 2>&1
  "$server" -w
fi

echo "== Simulation tests under Wine ($arch)"
results="$out/sim-tests.log"
if ! (cd "$out" && "$wine" ./varnhollow_sim_tests.exe --gtest_brief=1) >"$results" 2>&1; then
  tail -n 60 "$results" >&2
  echo "FAILED: the simulation tests under Wine ($arch); all output in $results" >&2
  exit 1
fi
tail -n 3 "$results"

echo "== The game under Wine ($arch): start, main menu, quit through the menu"
rm -rf "$user_dir"
log="$user_dir/full.log"
shot="$out/smoke-main-menu.png"
rm -f "$shot"
(cd "$out" && exec "$wine" ./Varnhollow.exe) &
game=$!
wait_for() { # text, seconds
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    grep -qF "$1" "$log" 2>/dev/null && return 0
    kill -0 "$game" 2>/dev/null || { grep -qF "$1" "$log" 2>/dev/null && return 0; return 1; }
    sleep 0.1
  done
  return 1
}
fail() {
  echo "FAILED: $1" >&2
  [ -f "$log" ] && tail -n 40 "$log" >&2
  kill "$game" 2>/dev/null || true
  exit 1
}
wait_for "Starting Main menu" 120 || fail "the game did not reach the main menu"
# A few frames of the menu, then the picture of the whole screen.
sleep 3
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$shot"
colours=$(pngtopnm "$shot" | ppmhist -noheader 2>/dev/null | wc -l)
[ "$colours" -gt 16 ] || fail "the screenshot shows no menu ($colours colours)"
echo "Screenshot: $shot ($colours colours)"

# Quit is the main page's last item; the pointer on it makes it current and a click chooses it (the
# window fills the virtual screen at the default 1280 x 720).
window=$(timeout 20 xdotool search --sync --limit 1 --name '^Varnhollow$' || true)
[ -n "$window" ] || fail "no window titled Varnhollow on the screen"
xdotool mousemove --window "$window" 540 580 sleep 1 mousemove --window "$window" 545 581 sleep 1 click 1
for ((i = 0; i < 300; i++)); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not quit through the menu"
wait "$game" && rc=0 || rc=$?
[ "$rc" -eq 0 ] || fail "the game ended with exit code $rc"

version=$(sed -n 's/^project(Varnhollow VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
expected=("Program start: argc = 1." "Version = $version" "SDL_GetBasePath = " "getDataDir = " "getUserDir = "
  "sizeof(long) = 4" "sizeof(int)  = 4" "Safe mode = OFF" "SDL init OK" "TTF init OK" "Creating Main"
  "Starting Main menu" "Shutdown complete.")
for line in "${expected[@]}"; do
  grep -qF "$line" "$log" || fail "full.log lacks \"$line\""
done
grep -E "(SDL_GetBasePath|getDataDir|getUserDir) = " "$log" || true
echo "Smoke test passed ($arch): main menu reached, quit through the menu, \"Shutdown complete.\" logged."
