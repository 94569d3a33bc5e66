#!/usr/bin/env bash
# Builds what the sample host needs (not the tests) and runs it headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_BUILD_DIR:-$root/build}
bash "$root/tools/build.sh" sample_host
"$build/bin/kvhost" "$@"
