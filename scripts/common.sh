# Shared by the run and test scripts: paths, quiet builds and a virtual display.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TW_BUILD_DIR:-$root/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

# Runs a build step, printing its output only when it fails.
quietly() {
  local log
  log="$(mktemp)"
  if ! "$@" >"$log" 2>&1; then cat "$log"; rm -f "$log"; return 1; fi
  rm -f "$log"
}

# Extra arguments go to CMake.
configure_native() {
  quietly cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

configure_windows() {
  quietly cmake -S "$root" -B "$build/win" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" "$@"
}

# Starts Xvfb when no display is set; it is stopped when the script exits. The screen is large
# enough for the main window at 192 DPI, which the tests lay out.
ensure_display() {
  [ -z "${DISPLAY:-}" ] || return 0
  local numfile
  numfile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$numfile" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$numfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$numfile")"
  rm -f "$numfile"
  trap 'stop_wine; kill "$xvfb_pid" 2>/dev/null || true' EXIT
}

stop_wine() {
  WINEPREFIX="$build/win/wineprefix" wineserver -k >/dev/null 2>&1 || true
}
