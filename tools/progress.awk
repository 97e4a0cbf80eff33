# How far a long step of the set-up is, read from its log so far:
#   awk -v kind=build|install -f tools/progress.awk LOG
# prints one line, "MILESTONE<tab>TEXT", or nothing while there is nothing
# to tell. TEXT says what the step does and how far it is; MILESTONE changes
# at each quarter of each stage, for outputs that are not a terminal and get
# a line only then.

# The build: cmake's configure the first time (a compiler being looked at),
# then the percentage make gives its lines. A build with nothing to compile
# ("Built target" lines only) has nothing to tell.
kind == "build" && /^-- The CXX compiler identification/ { configuring = 1 }
kind == "build" && /^\[ *[0-9]+%\]/ {
  percent = substr($0, 2) + 0
  if (percent > highest) highest = percent
  if ($0 !~ /\] Built target /) compiling = 1
}

# The install: apt-get names how many packages it installs, then fetches
# them (Get:N), unpacks them and sets them up, one line each. The Get: lines
# before that count are the package lists of the update.
kind == "install" && / newly installed, / { total = $1 + $3 }
kind == "install" && total && /^Get:[0-9]+ / { fetched++ }
kind == "install" && /^Unpacking / { unpacked++ }
kind == "install" && /^Setting up / { set_up++ }

function stage(name, done) {
  if (done > total) done = total
  printf "%s%d\t%d of %d packages %s\n", name, int(done * 4 / total), done, total, name
}

END {
  if (kind == "build") {
    if (compiling) printf "%d\t%d%%\n", int(highest / 25), highest
    else if (configuring) printf "c\tconfiguring\n"
  } else if (total) {
    if (set_up) stage("set up", set_up)
    else if (unpacked) stage("unpacked", unpacked)
    else if (fetched) stage("downloaded", fetched)
    else printf "d\tdownloading %d packages\n", total
  } else {
    printf "u\tupdating the package lists\n"
  }
}
