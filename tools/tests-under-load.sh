#!/bin/sh
# tools/tests-under-load.sh [-l LOOPS] [-n NICE] [-L LABEL] [RUNS]: runs
# ./run-tests RUNS times (3 unless given) with LOOPS busy loops per core (1)
# running beside it, as on a machine that is doing other work, and prints
# for each run whether it passed, the tests passed of all in each tree
# (build/, build-asan/), how long it took and the tests that failed.
# -n runs the tests at that niceness, below the busy loops (as a test run
# started beside other work at nice 10 is). -L runs, instead of ./run-tests,
# only the tests of that ctest label in the tree already built in build/
# (-L xserver: the X server suite).
# Each run's output is kept in build/tests-under-load/run-N.log.
# Exits non-zero when any run failed.
set -u
cd "$(dirname "$0")/.."
usage() {
  echo "usage: tools/tests-under-load.sh [-l LOOPS] [-n NICE] [-L LABEL] [RUNS]" >&2
  exit 2
}
per_core=1
niceness=0
label=""
while getopts l:n:L: option; do
  case "$option" in
    l) per_core="$OPTARG" ;;
    n) niceness="$OPTARG" ;;
    L) label="$OPTARG" ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
runs="${1:-3}"
for number in "$runs" "$per_core" "$niceness"; do
  case "$number" in
    '' | *[!0-9]*) usage ;;
  esac
done
if [ -n "$label" ] && [ ! -f build/CTestTestfile.cmake ]; then
  echo "tools/tests-under-load.sh: -L runs the tests of build/; build it first (tools/build.sh)" >&2
  exit 2
fi

loops=""
stop_loops() {
  for pid in $loops; do kill "$pid" 2>/dev/null; done
  loops=""
}
trap stop_loops EXIT
trap 'exit 130' INT TERM
count=$(($(nproc) * per_core))
for _ in $(seq "$count"); do
  sh -c 'while :; do :; done' &
  loops="$loops $!"
done
if [ -n "$label" ]; then
  what="the ctest label $label"
else
  what="./run-tests"
fi
echo "$count busy loops running beside $what at nice $niceness, $runs runs"

run_tests() {
  if [ -n "$label" ]; then
    (cd build && QT_QPA_PLATFORM=offscreen nice -n "$niceness" ctest -L "$label" --output-on-failure -j"$(nproc)")
  else
    nice -n "$niceness" ./run-tests
  fi
}

# "T" of ctest's "N% tests passed, F tests failed out of T" as passed/T, in
# the order the trees ran; "not run" for a tree the run did not reach.
tree_counts() {
  sed -n 's/.*tests passed, \([0-9]*\) tests* failed out of \([0-9]*\).*/\1 \2/p' "$1" |
    awk '{ printf "%s%d/%d", (NR > 1 ? " " : ""), $2 - $1, $2 } END { if (NR == 0) printf "-" }'
}

failed=0
for run in $(seq "$runs"); do
  mkdir -p build/tests-under-load
  log="build/tests-under-load/run-$run.log"
  start="$(date +%s)"
  if run_tests >"$log" 2>&1; then result=pass; else result=FAIL; failed=1; fi
  seconds=$(($(date +%s) - start))
  set -- $(tree_counts "$log")
  if [ -n "$label" ]; then
    printf 'run %d: %s  build %s  %dm%02ds\n' "$run" "$result" "${1:--}" $((seconds / 60)) $((seconds % 60))
  else
    printf 'run %d: %s  build %s  build-asan %s  %dm%02ds\n' "$run" "$result" "${1:--}" "${2:-not run}" \
      $((seconds / 60)) $((seconds % 60))
  fi
  if [ "$result" = FAIL ]; then
    # ctest lists each failed test after a tab: "<TAB>301 - Name (Failed)".
    grep -E '^[[:space:]]*[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception|Not Run)\)|^Sanitizer report' "$log" |
      sed 's/^[[:space:]]*/    /'
  fi
done
stop_loops
exit "$failed"
