#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each for a bounded time on
# its seed corpus; exits non-zero when any target finds a crash, undefined
# behaviour, a broken property or a hang.
#
#   fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]
#
# The build (flags in the `fuzz` preset of CMakePresets.json) is build-fuzz/.
# New inputs go to build-fuzz/corpus/<target>/ (the seeds in
# fuzz/corpus/<target>/ are only read); findings are saved as
# build-fuzz/findings/<target>/crash-* (or timeout-*, leak-*) and can be
# replayed with `build-fuzz/fuzz/<target> <file>`.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=$root/build-fuzz
jobs=${JOBS:-$(nproc)}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(parse_real_fuzzer parse_integer_fuzzer number_text_fuzzer number_elision_fuzzer session_fuzzer
    extended_fuzzer link_fuzzer)
  if [ -d "$root/cli" ]; then targets+=(command_line_fuzzer batch_fuzzer); fi
fi

cd "$root"
# shellcheck disable=SC2086 # CMAKE_OPTIONS holds separate options
cmake --preset fuzz ${CMAKE_OPTIONS:-} >/dev/null
cmake --build --preset fuzz -j "$jobs" --target "${targets[@]}"

# Options per target: inputs longer than a field text or a command line
# only slow the search down.
options_for() {
  case "$1" in
    number_text_fuzzer) echo "-max_len=16" ;;
    number_elision_fuzzer) echo "-max_len=96" ;;
    extended_fuzzer) echo "-max_len=1024" ;;
    # Long enough for values beyond the link's length limit.
    link_fuzzer) echo "-max_len=4096" ;;
    parse_real_fuzzer | parse_integer_fuzzer) echo "-max_len=512 -use_value_profile=1" ;;
    *) echo "-max_len=2048" ;;
  esac
}

# Runs one target; its report goes to build-fuzz/<target>.report, and
# build-fuzz/<target>.found marks a finding.
fuzz_one() {
  local target=$1
  local work="$build/corpus/$target" findings="$build/findings/$target"
  local log="$build/$target.log" report="$build/$target.report"
  mkdir -p "$work" "$findings"
  local dictionary=()
  if [ -f "$root/fuzz/$target.dict" ]; then dictionary=(-dict="$root/fuzz/$target.dict"); fi
  rm -f "$build/$target.found"
  echo "== $target: ${seconds}s" >"$report"
  # shellcheck disable=SC2046
  if "$build/fuzz/$target" $(options_for "$target") "${dictionary[@]}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$log" >>"$report" || true
  else
    {
      echo "FINDING in $target (log: $log):"
      grep -E -A 12 'PROPERTY BROKEN|ERROR: |runtime error' "$log" | head -40 || tail -40 "$log"
      ls "$findings"
    } >>"$report"
    touch "$build/$target.found"
  fi
}

# The targets run side by side, one per core (each fuzzer is one thread);
# their reports are printed in the targets' order.
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  cat "$build/$target.report"
  if [ -e "$build/$target.found" ]; then failed+=("$target"); fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
echo "No findings in ${targets[*]}."
