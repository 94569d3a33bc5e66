#!/usr/bin/env bash
# Builds and runs tests under a sanitizer preset of CMakePresets.json: asan
# (AddressSanitizer, UndefinedBehaviorSanitizer and the leak checker over the
# whole suite, built with clang 19, installed from Debian when missing; the
# default) or tsan (ThreadSanitizer over the test folders
# the preset names, those of the tests that start threads). Test folders
# named after the preset narrow the build to them (as KV_TEST_DIRS does);
# KV_TEST_FILTER, a regular expression, narrows the run to matching tests.
# Warnings stop the build only when KV_WARNINGS_AS_ERRORS=ON (CI sets it).
#   tools/run-sanitized.sh [asan|tsan] [test folder ...]
#   KV_TEST_FILTER='Concurrent' tools/run-sanitized.sh tsan kvconfig
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-asan}
shift || true
folders=()
# Without folders the preset's own list (none: every folder) holds.
(($#)) && folders=(-DKV_TEST_DIRS="$(IFS=';'; echo "$*")")
filter=()
[ -n "${KV_TEST_FILTER:-}" ] && filter=(-R "$KV_TEST_FILTER")
bash "$root/tools/ensure-deps.sh" "$preset"
cd "$root"
cmake --preset "$preset" "${folders[@]}" -DCMAKE_COMPILE_WARNING_AS_ERROR="${KV_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build --preset "$preset" -j"${KV_JOBS:-$(nproc)}"
ctest --preset "$preset" -j"${KV_JOBS:-$(nproc)}" "${filter[@]}"
