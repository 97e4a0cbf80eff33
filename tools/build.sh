#!/bin/sh
# tools/build.sh [TARGET...]: configures and builds into build/ the named
# targets (a program, say, with only what it links), or everything, showing
# how far it is; CMake's and the compiler's output go to build/build.log,
# whose end is shown when the build fails.
set -e
cd "$(dirname "$0")/.."
. tools/progress.sh
title="Building ${*:-the programs and the tests}"
build_tree build "$title" "" "$@"
