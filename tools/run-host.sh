#!/usr/bin/env bash
# Builds everything and runs the sample host headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_BUILD_DIR:-$root/build}
bash "$root/tools/build.sh"
"$build/bin/kvhost" "$@"
