#!/usr/bin/env bash
# Builds the release from the committed tree and writes dist/Tintwright-<version>-win64.zip
# (Tintwright.exe, the player's guide 使用说明.txt, LICENSE.txt and CHANGELOG.md) and
# dist/SHA256SUMS beside it.
# The same commit gives the same bytes on any machine with the same Debian packages: the build
# runs from an export of the commit in a fresh folder, with SOURCE_DATE_EPOCH set to the commit's
# time, no build paths in the code and no link time in the executable, and the zip holds its
# files in a fixed order with the commit's time and fixed attributes.
# scripts/check-reproducible.sh checks that by building twice.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
cd "$root"
commit="$(git rev-parse HEAD)"
export SOURCE_DATE_EPOCH="$(git log -1 --format=%ct "$commit")"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "Note: uncommitted changes are left out; the release is built from commit ${commit:0:12}."
fi

work="$build/release"
rm -rf "$work"
mkdir -p "$work/src"
git archive --format=tar "$commit" | tar -x -C "$work/src"
version="$(sed -n 's/^project(Tintwright VERSION \([0-9.]*\).*/\1/p' "$work/src/CMakeLists.txt")"
[ -n "$version" ] || { echo "No version found in project() of CMakeLists.txt" >&2; exit 1; }
echo "Release $version from commit ${commit:0:12} ($(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M UTC'))"

step "Configuring the release build" \
  cmake -S "$work/src" -B "$work/win" -DCMAKE_BUILD_TYPE=Release -DTW_WARNINGS_AS_ERRORS=ON -DTW_REPRODUCIBLE=ON \
  -DCMAKE_TOOLCHAIN_FILE="$work/src/cmake/mingw-w64-x86_64.cmake"
build_targets "Building Tintwright.exe" "$work/win" Tintwright

# The guide is kept as players open it: UTF-8 with a byte-order mark and CR LF line ends.
guide="$work/src/docs/使用说明.txt"
if [ "$(head -c3 "$guide" | od -An -tx1 | tr -d ' ')" != "efbbbf" ] ||
   [ "$(grep -c $'\r$' "$guide")" -ne "$(wc -l <"$guide")" ]; then
  echo "docs/使用说明.txt must be UTF-8 with a byte-order mark and CR LF line ends" >&2
  exit 1
fi
# The other texts get CR LF too, so older Notepads show their lines.
mkdir -p "$work/zip"
sed 's/\r*$/\r/' "$work/src/LICENSE" >"$work/zip/LICENSE.txt"
sed 's/\r*$/\r/' "$work/src/CHANGELOG.md" >"$work/zip/CHANGELOG.md"

mkdir -p "$root/dist"
zip="Tintwright-$version-win64.zip"
rm -f "$root/dist/$zip" "$root/dist/SHA256SUMS"
python3 "$work/src/tools/release-zip.py" "$root/dist/$zip" "$SOURCE_DATE_EPOCH" \
  "Tintwright.exe=$work/win/Tintwright.exe" \
  "使用说明.txt=$guide" \
  "LICENSE.txt=$work/zip/LICENSE.txt" \
  "CHANGELOG.md=$work/zip/CHANGELOG.md"
(cd "$root/dist" && sha256sum "$zip" >SHA256SUMS)
echo "Wrote dist/$zip ($(stat -c %s "$root/dist/$zip") bytes) and dist/SHA256SUMS:"
cat "$root/dist/SHA256SUMS"
