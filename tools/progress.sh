# Sourced by the set-up scripts, from the top of the tree: a long step (the
# install, the build) keeps its tools' own output in a log and shows what it
# does and how far it is (tools/progress.awk reads that from the log).

# with_progress KIND TITLE LOG COMMAND...: runs the command with its output
# added to LOG, and shows "TITLE: how far" meanwhile: on a terminal on one
# line rewritten in place, elsewhere (a CI log, say) a line at each quarter
# of each stage. Returns the command's exit status.
# The command runs in the foreground, so that Ctrl-C stops it, with its
# output going to the file itself: a daemon that an install starts and that
# keeps that output open cannot hold the step up. The log is read by a
# watcher beside it, told by the file LOG.done that the command has ended.
with_progress() {
  progress_kind=$1
  progress_title=$2
  progress_log=$3
  shift 3
  progress_terminal=""
  [ -t 1 ] && progress_terminal=yes
  rm -f "$progress_log.done"
  watch_progress &
  progress_watcher=$!
  progress_status=0
  "$@" >> "$progress_log" 2>&1 || progress_status=$?
  : > "$progress_log.done"
  wait "$progress_watcher" || true
  rm -f "$progress_log.done"
  return "$progress_status"
}

# The watcher: shows the log's progress whenever it changes; once the
# command has ended, shows it a last time, as the command left it, and ends
# the line rewritten in place. It also ends when the script it shows the
# progress for has gone (Ctrl-C).
watch_progress() {
  script_pid=$$
  shown=""
  shown_length=0
  milestone=""
  while :; do
    last_round=""
    [ ! -e "$progress_log.done" ] || last_round=yes
    now=$(awk -v kind="$progress_kind" -f tools/progress.awk "$progress_log" 2>/dev/null) || now=""
    text=${now#*	}
    if [ -n "$now" ] && [ "$text" != "$shown" ]; then
      line="$progress_title: $text"
      if [ -n "$progress_terminal" ]; then
        # Blanks over what a longer line before left.
        printf '\r%s%*s' "$line" $((shown_length > ${#line} ? shown_length - ${#line} : 0)) ''
        shown_length=${#line}
      elif [ "${now%%	*}" != "$milestone" ]; then
        echo "$line"
      fi
      shown=$text
      milestone=${now%%	*}
    fi
    [ -z "$last_round" ] || break
    kill -0 "$script_pid" 2>/dev/null || exit 0
    sleep 0.3
  done
  [ -z "$progress_terminal" ] || [ -z "$shown" ] || echo
}

# show_log_end WHAT LOG: after a failed step, the end of its log (without
# make's progress lines, which would hide the compiler's message) and where
# the whole log is.
show_log_end() {
  echo "$1 failed. The end of $2:" >&2
  grep -v -e '^\[ *[0-9]*%\] ' -e '^Consolidate compiler generated dependencies' "$2" | tail -n 20 >&2
  echo "The whole log: $(pwd)/$2" >&2
}

# build_tree TREE TITLE CMAKE_OPTIONS [TARGET...]: configures TREE (with the
# options, none or several in one word) and builds the targets in it, or
# everything; CMake's and the compiler's output go to TREE/build.log. A first
# build says so first, and where its output goes.
build_tree() {
  tree=$1
  title=$2
  options=$3
  shift 3
  # Each name becomes "--target NAME".
  for target in "$@"; do set -- "$@" --target "$target"; shift; done
  mkdir -p "$tree"
  log=$tree/build.log
  [ -e "$tree/CMakeCache.txt" ] ||
    echo "$title for the first time, which can take a few minutes (the compiler's output: $log)."
  : > "$log"
  if ! with_progress build "$title" "$log" configure_and_build "$tree" "$options" "$@"; then
    show_log_end "The build" "$log"
    return 1
  fi
  # The tree builds without a warning: one that comes is not left unseen.
  warnings=$(grep -c ' warning: ' "$log" || true)
  [ "$warnings" -eq 0 ] || echo "Compiler warnings: $warnings (see $log)."
}

configure_and_build() {  # TREE OPTIONS CMAKE_BUILD_ARGUMENTS...
  tree=$1
  options=$2
  shift 2
  # The options word is split into its options.
  cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo $options && cmake --build "$tree" -j"$(nproc)" "$@"
}
