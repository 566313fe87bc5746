#!/usr/bin/env bash
# Checks that the release is reproducible: runs scripts/release.sh in two fresh clones of the
# current commit, at paths of different lengths, and compares Tintwright.exe and the zip byte
# for byte. Uncommitted changes take no part. Exits non-zero when any byte differs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

commit="$(git -C "$root" rev-parse HEAD)"
work="$(mktemp -d "${TMPDIR:-/tmp}/tw-reproducible.XXXXXX")"
trap 'clean_up; rm -rf "$work"' EXIT

clones=("$work/first" "$work/second/with/a/longer/path")
for clone in "${clones[@]}"; do
  echo "== Release in $clone"
  git clone -q --no-hardlinks "$root" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  "$clone/scripts/release.sh"
done

status=0
first="${clones[0]}" second="${clones[1]}"
zip="$(cd "$first/dist" && ls Tintwright-*-win64.zip)"
for file in "build/release/win/Tintwright.exe" "dist/$zip" "dist/SHA256SUMS"; do
  if cmp -s "$first/$file" "$second/$file"; then
    echo "same bytes: $file"
  else
    echo "DIFFERENT:  $file"
    cmp "$first/$file" "$second/$file" | head -n1 || true
    status=1
  fi
done
if [ "$status" -eq 0 ]; then
  echo "Reproducible: $zip, $(stat -c %s "$first/dist/$zip") bytes, SHA-256 $(sha256sum <"$first/dist/$zip" | cut -d' ' -f1)"
fi
exit "$status"
