#!/bin/sh
# Configures and builds the sanitized tree into build-asan/: everything but
# the benchmarks, with AddressSanitizer and UndefinedBehaviorSanitizer. The
# output goes to build-asan/build.log, as tools/build.sh does with build/.
set -e
cd "$(dirname "$0")/.."
. tools/progress.sh
build_tree build-asan "Building the sanitized tree" -DWITH_SANITIZERS=ON
