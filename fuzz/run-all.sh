#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for SECONDS each; fails on the first crash, leak, hang or
# sanitizer report. Seeds: the sample draws files and the test data; each target keeps its own
# growing corpus in BUILD_DIR/fuzz/corpus/<target>, findings go to BUILD_DIR/fuzz/findings/.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
targets_file="$build/fuzz/targets.txt"
if [ ! -f "$targets_file" ]; then
  echo "no fuzz targets in $build (configure with clang and -DQUORVEL_FUZZ=ON)" >&2
  exit 1
fi

seeds="$build/fuzz/seeds"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/fuzz/findings"
# Every file under samples/ and tests/data up to 1 MB; names flattened so none collide.
while IFS= read -r -d '' f; do
  cp "$f" "$seeds/$(echo "${f#"$source_dir"/}" | tr '/' '_')"
done < <(find "$source_dir/samples" "$source_dir/tests/data" -type f -size -1024k -print0 2>/dev/null)

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1"

failed=()
while IFS= read -r target; do
  [ -n "$target" ] || continue
  corpus="$build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: ${seconds}s"
  # -timeout flags a single input that runs for 20 s as a hang; rss_limit bounds memory.
  if ! "$build/fuzz/$target" "$corpus" "$seeds" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$build/fuzz/findings/$target-" -print_final_stats=1 \
      >"$build/fuzz/$target.log" 2>&1; then
    tail -n 60 "$build/fuzz/$target.log"
    failed+=("$target")
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/fuzz/$target.log" || true
  fi
done <"$targets_file"

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/fuzz/findings/)" >&2
  exit 1
fi
echo "fuzzing: no findings"
