#!/usr/bin/env bash
# Builds everything and runs every test: the portable core natively, the Windows code under
# Wine. Shares its build folders and their configuration with run.sh, so what run.sh built is
# reused. Its last line adds up the test cases of both: "N passed, M failed". Exits non-zero
# when anything fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
configure_native
build_targets "Building the native core and its tests" "$build/native"
configure_windows
build_targets "Building Tintwright.exe and the Windows tests" "$build/win"
ensure_display
prepare_wine_prefix

# run_tests LABEL DIR: CTest's own output, while a line every few seconds says the tests are
# still at work (the Windows tests run for minutes in one Wine process). Each run leaves its
# results in DIR/test-results for the count at the end.
run_tests() {
  local label="$1" dir="$2" status=0
  echo "== $label"
  rm -rf "$dir/test-results"
  mkdir -p "$dir/test-results"
  start_ticker "$label still running"
  (cd "$dir" && ctest --output-on-failure --output-junit test-results/ctest.xml) || status=$?
  stop_ticker
  return "$status"
}

status=0
run_tests "Native tests" "$build/native" || status=1
run_tests "Windows tests (Wine)" "$build/win" || status=1
python3 "$root/tools/test-summary.py" "$build/native/test-results" "$build/win/test-results" || status=1
exit "$status"
