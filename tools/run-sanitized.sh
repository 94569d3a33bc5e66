#!/usr/bin/env bash
# Builds and runs the test suite under a sanitizer preset of
# CMakePresets.json: asan (AddressSanitizer, UndefinedBehaviorSanitizer and
# the leak checker; the default) or tsan (ThreadSanitizer). Test folders
# named after the preset narrow the run to them (as KV_TEST_DIRS does).
#   tools/run-sanitized.sh [asan|tsan] [test folder ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-asan}
shift || true
dirs=$(IFS=';'; echo "$*")
bash "$root/tools/ensure-deps.sh"
cd "$root"
cmake --preset "$preset" -DKV_TEST_DIRS="$dirs" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
