#!/usr/bin/env bash
# Builds the libFuzzer harnesses in the asan preset's build (build-asan/,
# clang 19, installed from Debian when missing), then runs each named harness
# (all when none is named) over its seed corpus in fuzz/corpus/<name>/ and
# for SECONDS more seconds of new inputs, as many at once as there are cores
# (or $KV_FUZZ_JOBS). New inputs go to a scratch folder, never into the
# repository; a crash leaves its input in build-asan/artifacts/ and fails the
# script. Warnings stop the build only when KV_WARNINGS_AS_ERRORS=ON.
#   tools/fuzz.sh [SECONDS] [NAME ...]      e.g. tools/fuzz.sh 60 regexp
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan
seconds=${1:-5}
shift || true

bash "$root/tools/ensure-deps.sh" asan
cd "$root"
cmake --preset asan -DCMAKE_COMPILE_WARNING_AS_ERROR="${KV_WARNINGS_AS_ERRORS:-OFF}" >/dev/null

names=("$@")
if ((${#names[@]} == 0)); then
  for dir in "$root"/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi
cmake --build --preset asan -j"${KV_FUZZ_JOBS:-$(nproc)}" --target "${names[@]/%/_fuzz}"

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One harness over its seeds, then over new inputs for SECONDS more; prints
# its report and fails as the harness did.
fuzz_one() {
  local name=$1 harness="$build/bin/$1_fuzz" seeds="$root/fuzz/corpus/$1" found status=0
  found=$(mktemp -d)
  echo "== $name: $(find "$seeds" -type f | wc -l) seeds, then ${seconds}s"
  if ! "$harness" -runs=0 -artifact_prefix="$build/artifacts/$name-" "$seeds" 2>"$found.log"; then
    cat "$found.log"
    status=1
  elif ! "$harness" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$name-" "$found" "$seeds" 2>"$found.log"; then
    tail -n 60 "$found.log"
    status=1
  else
    grep -E "^(Done|#[0-9]+ *DONE)" "$found.log" | tail -n 1 || true
  fi
  rm -rf "$found" "$found.log"
  return $status
}

# A harness runs on one core: as many run at once as there are cores, each
# for its whole time, and their reports are shown in the harnesses' order.
jobs=${KV_FUZZ_JOBS:-$(nproc)}
reports=$(mktemp -d)
running=0
for name in "${names[@]}"; do
  { fuzz_one "$name" >"$reports/$name" 2>&1 || touch "$reports/$name.failed"; } &
  if ((++running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
done
wait
failed=0
for name in "${names[@]}"; do
  cat "$reports/$name"
  [ ! -e "$reports/$name.failed" ] || failed=$((failed + 1))
done
rm -rf "$reports"
if ((failed)); then
  echo "fuzzing: $failed of ${#names[@]} harnesses failed; their inputs are in $build/artifacts/"
  exit 1
fi
echo "fuzzing: ${#names[@]} harnesses clean"
