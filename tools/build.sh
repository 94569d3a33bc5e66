#!/usr/bin/env bash
# Configures and builds out of tree in build/ (or $KV_BUILD_DIR): the targets
# given as arguments, or everything. The configuration is the `release`
# preset's, a user's CMAKE_BUILD_TYPE=Release, so the suite runs on the very
# build a user makes and warnings only -O3 raises are seen here first.
# Warnings stop the build only when KV_WARNINGS_AS_ERRORS=ON (CI sets it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_BUILD_DIR:-$root/build}
bash "$root/tools/ensure-deps.sh"
cmake -S "$root" --preset release -B "$build" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${KV_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
