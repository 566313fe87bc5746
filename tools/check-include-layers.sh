#!/usr/bin/env bash
# Fails when a file under ui/ includes from a folder above its own: app → main_window → widgets,
# and nothing directly under ui/. Prints each offending include.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
status=0
loose="$(find ui -maxdepth 1 -type f | sort)"
if [ -n "$loose" ]; then
  echo "files directly under ui/ (each belongs in widgets/, main_window/ or app/):"
  echo "$loose"
  status=1
fi
# The folders a file in each folder must not include from.
declare -A above=([widgets]="main_window app" [main_window]="app" [app]="")
for layer in widgets main_window app; do
  for up in ${above[$layer]}; do
    if hits="$(grep -rn "#include \"ui/$up/" "ui/$layer" 2>/dev/null)"; then
      echo "ui/$layer includes from ui/$up:"
      echo "$hits"
      status=1
    fi
  done
done
if hits="$(grep -rnE '#include "ui/[^/]+"' ui tests bench tools 2>/dev/null)"; then
  echo "includes of files directly under ui/:"
  echo "$hits"
  status=1
fi
[ "$status" -eq 0 ] && echo "ui/ include layers: every include runs downwards"
exit "$status"
