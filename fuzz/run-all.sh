#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for SECONDS each; fails on the first crash, leak, hang or
# sanitizer report. Each target takes inputs up to its own max_len and starts from its own seeds
# (fuzz/CMakeLists.txt names both); it keeps its growing corpus in BUILD_DIR/fuzz/corpus/<target>,
# findings go to BUILD_DIR/fuzz/findings/.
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
mkdir -p "$build/fuzz/findings"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1"

shopt -s nullglob
failed=()
while read -r line; do
  read -r -a fields <<<"$line"
  [ ${#fields[@]} -ge 2 ] || continue
  target=${fields[0]}
  max_len=${fields[1]}
  corpus="$build/fuzz/corpus/$target"
  seeds="$build/fuzz/seeds/$target"
  rm -rf "$seeds"
  mkdir -p "$corpus" "$seeds"
  # Every file the seed paths name, flattened so that no two collide; libFuzzer cuts longer
  # ones to max_len.
  for pattern in "${fields[@]:2}"; do
    paths=("$source_dir"/$pattern)
    if [ ${#paths[@]} -eq 0 ]; then
      echo "$target: no seeds at $pattern" >&2
      exit 1
    fi
    for path in "${paths[@]}"; do
      while IFS= read -r -d '' f; do
        cp "$f" "$seeds/$(echo "${f#"$source_dir"/}" | tr '/' '_')"
      done < <(find "$path" -type f -print0)
    done
  done
  echo "== $target: ${seconds}s, inputs up to $max_len bytes"
  # -timeout flags a single input that runs for 20 s as a hang; rss_limit bounds memory. The
  # few slow inputs (the largest tables) get less of the fuzzer's time than fast ones.
  if ! "$build/fuzz/$target" "$corpus" "$seeds" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len="$max_len" \
      -entropic_scale_per_exec_time=1 \
      -artifact_prefix="$build/fuzz/findings/$target-" -print_final_stats=1 \
      >"$build/fuzz/$target.log" 2>&1; then
    tail -n 60 "$build/fuzz/$target.log"
    failed+=("$target")
  else
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz/$target.log")
    added=$(sed -n 's/^stat::new_units_added: *//p' "$build/fuzz/$target.log")
    echo "$executed inputs ($((executed / seconds)) a second), $added new in the corpus"
  fi
done <"$targets_file"

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/fuzz/findings/)" >&2
  exit 1
fi
echo "fuzzing: no findings"
