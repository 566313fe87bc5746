#!/usr/bin/env bash
# Builds everything and runs every test: the portable core natively, the
# Windows code under Wine. Exits non-zero when anything fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"

# Warnings fail this build.
echo "== Native build"
configure_native -DTW_WARNINGS_AS_ERRORS=ON
quietly cmake --build "$build/native" -j"$jobs"
echo "== Windows build"
configure_windows -DTW_WARNINGS_AS_ERRORS=ON
quietly cmake --build "$build/win" -j"$jobs"

ensure_display
status=0
echo "== Native tests"
(cd "$build/native" && ctest --output-on-failure) || status=1
echo "== Windows tests (Wine)"
(cd "$build/win" && ctest --output-on-failure) || status=1
exit "$status"
