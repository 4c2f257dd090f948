#!/usr/bin/env bash
# Runs every play script headless under Valgrind's memcheck, each on a fresh
# data folder as the suite runs them, a few at a time, then the kill test's
# long session on the folder the first-run script left. Prints each run's
# error count and leaks, and exits non-zero when any run has a memory error
# or a definite leak. Uses the release build (scripts/test.sh builds it).
#
#   scripts/valgrind.sh            # JOBS=N sets how many run at once (4)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build/release}
out=$(mktemp -d /tmp/glintvale-valgrind-XXXXXX)
memcheck=(valgrind --error-exitcode=9 --leak-check=full --errors-for-leak-kinds=definite
          --num-callers=30)
export TZ=UTC

run() {  # NAME SCRIPT DATA [--fresh-data]
  local name=$1 script=$2 data=$3
  shift 3
  if "${memcheck[@]}" "$build/glintvale" --headless --script "$script" --data-dir "$data" \
       --resources "$build/Resources" "$@" >"$out/$name.log" 2>&1; then
    echo "$name: $(grep -o 'ERROR SUMMARY: [0-9]* errors' "$out/$name.log")"
  else
    echo "$name: FAILED (exit $?), see $out/$name.log"
  fi
}
export -f run
export build out
export memcheck_line="${memcheck[*]}"

status=0
for script in tests/scripts/*.play; do
  name=$(basename "$script" .play)
  echo "$name $script"
done | xargs -P "${JOBS:-4}" -n 2 bash -c \
  'memcheck=($memcheck_line); run "$0" "$1" "$out/data-$0" --fresh-data' | sort | tee "$out/summary" || status=1
# The first run's player plays on: lives, hearts, the fever, the background.
memcheck=($memcheck_line)
run session tools/killtest/session.play "$out/data-first_run_english" | tee -a "$out/summary"
grep -q FAILED "$out/summary" && status=1
echo "logs in $out"
exit $status
