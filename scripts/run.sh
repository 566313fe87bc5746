#!/usr/bin/env bash
# Builds Tintwright.exe and starts it under Wine (on a virtual display when none is set), saying
# what it does at each stage. Once the window is up it writes a screenshot of it,
# build/win/run-screenshot.png, and says how to stop the program; the script ends when the
# program does, or on Ctrl+C, which stops the program and the display.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
configure_windows
build_targets "Building Tintwright.exe" "$build/win" Tintwright
ensure_display
prepare_wine_prefix
echo "Starting Tintwright under Wine on display $DISPLAY"
"$root/tools/wine-run" --prefix "$build/win/wineprefix" "$build/win/Tintwright.exe" &
app=$!

# The main window's X window carries its caption, which begins with the program's name.
window=""
started=$SECONDS
last_tick=$SECONDS
while [ $((SECONDS - started)) -lt 60 ]; do
  kill -0 "$app" 2>/dev/null || break
  window="$(xwininfo -root -tree 2>/dev/null | awk '/"TintwrightBeta/ { print $1; exit }')"
  [ -n "$window" ] && break
  if [ $((SECONDS - last_tick)) -ge "$tick_seconds" ]; then
    echo "  ... waiting for the window ($((SECONDS - started)) s)"
    last_tick=$SECONDS
  fi
  sleep 0.5
done

shot="$build/win/run-screenshot.png"
if [ -n "$window" ]; then
  sleep 1  # let the first paint finish
  if import -window "$window" "$shot" 2>/dev/null; then
    echo "The window is up. Screenshot: $(shown_path "$shot")"
  else
    echo "The window is up, but no screenshot could be taken (ImageMagick's import failed)."
  fi
else
  echo "No Tintwright window appeared; see Wine's messages above." >&2
fi
echo "To stop Tintwright: close its window, or press Ctrl+C here."
wait "$app" || true
