#!/usr/bin/env bash
# Runs one fuzz target: first once over each kept regression input, then for
# SECONDS on a corpus seeded from the game's own files. Prints libFuzzer's
# final figures (executions among them) and fails on any crash, leak or
# input that runs past thirty seconds; such an input is written to WORK.
#
#   fuzz/run.sh TARGET SECONDS WORK REGRESSIONS [FOLDER=PATTERN ...]
#
# Each FOLDER=PATTERN seeds the corpus with the files under FOLDER whose
# names match PATTERN and that are under 64 KB (larger ones only slow the
# fuzzing down).
set -euo pipefail
target=$1 seconds=$2 work=$3 regressions=$4
shift 4
rm -rf "$work"
mkdir -p "$work/corpus"
# Seeds are named by their path, as files of one name lie in several folders.
for seed in "$@"; do
  find "${seed%%=*}" -type f -name "${seed#*=}" -size -64k 2>/dev/null | while read -r file; do
    cp "$file" "$work/corpus/$(printf %s "$file" | md5sum | cut -c1-16)"
  done
done
options=(-timeout=30 -rss_limit_mb=2048 -artifact_prefix="$work/")
if compgen -G "$regressions/*" > /dev/null; then
  "$target" "${options[@]}" "$regressions"/*
fi
status=0
"$target" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work/corpus" \
  > "$work/fuzz.log" 2>&1 || status=$?
grep -E "^(stat::number_of_executed_units|#[0-9]+ +DONE)" "$work/fuzz.log" || true
[ "$status" -eq 0 ] || tail -60 "$work/fuzz.log"
exit "$status"
