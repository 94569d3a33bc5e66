#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
# Given a preset of CMakePresets.json, also what that preset builds with:
# asan builds with clang 19 and its sanitizer and fuzzing runtimes.
#   tools/ensure-deps.sh [PRESET]
set -euo pipefail
needed=(cmake g++ make pkg-config libxml2-dev libgtest-dev libgmock-dev libbenchmark-dev)
[ "${1:-}" = asan ] && needed+=(clang-19 libclang-rt-19-dev)
missing=()
for pkg in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi
