# Shared by the run, test, bench and release scripts: paths, the one build configuration,
# steps that report their progress, and a virtual display.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TW_BUILD_DIR:-$root/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

# How often a long step says it is still at work, in seconds: never ten seconds of silence.
tick_seconds=5
ticker_seconds=8

# The step running in the background (its own process group), so an interrupt can stop it.
step_pid=""

# Runs a step in the background, printing "<label>..." and, while it runs, its progress: the
# build's percentage when its output shows one, else the time taken. On a terminal the line is
# rewritten in place; in a log a line is added every few seconds. The step's own output is
# shown only when it fails.
step() {
  local label="$1"; shift
  local log started now elapsed last_tick percent status shown=""
  log="$(mktemp)"
  started=$SECONDS last_tick=$SECONDS
  # In its own session the step takes no Ctrl+C from the terminal; the interrupt handler stops it.
  setsid "$@" >"$log" 2>&1 </dev/null &
  step_pid=$!
  if [ -t 1 ]; then printf '%s...' "$label"; else echo "$label..."; fi
  while kill -0 "$step_pid" 2>/dev/null; do
    sleep 0.5
    now=$SECONDS elapsed=$((SECONDS - started))
    percent="$(grep -o '^\[ *[0-9]*%\]' "$log" | tail -n1 | tr -dc '0-9' || true)"
    shown="${percent:+$percent %, }${elapsed} s"
    if [ -t 1 ]; then
      printf '\r\033[K%s... %s' "$label" "$shown"
    elif [ $((now - last_tick)) -ge "$tick_seconds" ]; then
      echo "  ... $shown"
      last_tick=$now
    fi
  done
  status=0
  wait "$step_pid" || status=$?
  step_pid=""
  elapsed=$((SECONDS - started))
  if [ "$status" -ne 0 ]; then
    if [ -t 1 ]; then printf '\r\033[K%s... failed\n' "$label"; else echo "$label: failed"; fi
    cat "$log"
    rm -f "$log"
    return "$status"
  fi
  if [ -t 1 ]; then printf '\r\033[K%s... done (%d s)\n' "$label" "$elapsed"; else echo "$label: done ($elapsed s)"; fi
  rm -f "$log"
}

# start_ticker LABEL: a line every few seconds saying LABEL is still at work, until stop_ticker;
# for steps whose own output comes only at their end.
ticker_pid=""
start_ticker() {
  local label="$1"
  (
    started=$SECONDS
    while sleep "$ticker_seconds"; do echo "  ... $label ($((SECONDS - started)) s)"; done
  ) &
  ticker_pid=$!
}

stop_ticker() {
  [ -n "$ticker_pid" ] || return 0
  kill "$ticker_pid" 2>/dev/null || true
  wait "$ticker_pid" 2>/dev/null || true
  ticker_pid=""
}

# The one build configuration of each folder, shared by every script, so what one script built
# the next one reuses. Warnings fail the build in all of them. Extra arguments go to CMake.
configure_native() {
  step "Configuring the native build ($(shown_path "$build/native"))" \
    cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_WARNINGS_AS_ERRORS=ON "$@"
}

configure_windows() {
  step "Configuring the Windows build ($(shown_path "$build/win"))" \
    cmake -S "$root" -B "$build/win" -DCMAKE_BUILD_TYPE=Release -DTW_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" "$@"
}

# build_targets LABEL DIR [TARGET...]: builds the targets (every default one when none is named).
build_targets() {
  local label="$1" dir="$2"; shift 2
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  step "$label" cmake --build "$dir" -j"$jobs" "${targets[@]}"
}

# A path as short as it can be said: relative to the current folder when inside it.
shown_path() {
  case "$1" in
    "$PWD"/*) echo "${1#"$PWD"/}" ;;
    *) echo "$1" ;;
  esac
}

# Creates the Wine prefix of the Windows build on first use, which takes a while.
prepare_wine_prefix() {
  [ -f "$build/win/wineprefix/.tw-ready" ] && return 0
  step "Preparing the Wine prefix (first run only)" "$root/tools/wine-run" --prefix "$build/win/wineprefix" --prepare
}

# Starts Xvfb when no display is set; it is stopped when the script exits. The screen is large
# enough for the main window at 192 DPI, which the tests lay out.
xvfb_pid=""
ensure_display() {
  [ -z "${DISPLAY:-}" ] || return 0
  local numfile
  numfile="$(mktemp)"
  # Its own session keeps the terminal's Ctrl+C from it: it must outlive the Wine programs,
  # which complain loudly when their display vanishes under them.
  setsid Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$numfile" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$numfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$numfile")"
  rm -f "$numfile"
}

# Stops Wine's programs of the build's prefix and waits until they are gone.
stop_wine() {
  [ -d "$build/win/wineprefix" ] || return 0
  WINEPREFIX="$build/win/wineprefix" wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX="$build/win/wineprefix" wineserver -w >/dev/null 2>&1 || true
}

# Everything a script started, in order: the running step, Wine, then the display Wine drew on.
clean_up() {
  stop_ticker
  if [ -n "$step_pid" ]; then
    kill -TERM -- "-$step_pid" 2>/dev/null || true
    wait "$step_pid" 2>/dev/null || true
    step_pid=""
  fi
  if [ -n "$xvfb_pid" ]; then
    stop_wine
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

# Ctrl+C (or a request to stop): one line saying so, then the same clean-up as a normal end.
on_interrupt() {
  trap '' INT TERM
  if [ -t 1 ]; then printf '\r\033[K'; fi
  echo "$1: stopping."
  stop_wine
  clean_up
  exit "$2"
}

trap clean_up EXIT
trap 'on_interrupt "Ctrl+C" 130' INT
trap 'on_interrupt "Asked to stop" 143' TERM
