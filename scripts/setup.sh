#!/usr/bin/env bash
# Installs what the build, the tests and the Wine runs need, from Debian packages.
# Idempotent; says in one line that everything is there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

packages=(
  cmake make g++ googletest libgtest-dev
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth x11-utils
  fonts-wqy-zenhei locales
  imagemagick
  python3 clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# As root the package tools run as a step that reports its progress; through sudo they run in
# the foreground, where sudo can ask for a password and apt shows its own progress.
packages_step() {
  local label="$1"; shift
  if [ "$(id -u)" -eq 0 ]; then step "$label" env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@"
  else echo "$label"; sudo env DEBIAN_FRONTEND=noninteractive apt-get -q "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
  packages_step "Packages: updating the package lists" update
  packages_step "Packages: installing ${missing[*]}" install -y "${missing[@]}"
else
  echo "Packages: all ${#packages[@]} installed"
fi

# Wine takes its ANSI code page from the locale: zh_CN.UTF-8 gives 936 (GBK), as on the users' machines.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  echo "Packages: generating the locale zh_CN.UTF-8"
  as_root sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
