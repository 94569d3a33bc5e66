#!/usr/bin/env bash
# Installs the Debian packages the build needs, and those named as arguments,
# only when one is missing.
set -euo pipefail
needed=(cmake g++ make pkg-config libxml2-dev libgtest-dev libgmock-dev libbenchmark-dev "$@")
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
