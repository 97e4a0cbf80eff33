# Sourced by the set-up scripts: who builds here, and how to run a step as
# them. Under sudo the install runs as root, but the build and the tests run
# as the user who called sudo, so that build/, build-asan/ and workdir/ stay
# theirs and their next plain ./run can build.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  builder=$SUDO_USER
  builder_uid=${SUDO_UID:-$(id -u "$SUDO_USER")}
  builder_prefix="runuser -u $builder --"
else
  builder=$(id -un)
  builder_uid=$(id -u)
  builder_prefix=""
fi
# as_builder COMMAND...: runs the command as the user who builds; the
# prefix builder_prefix does the same for an exec.
as_builder() { $builder_prefix "$@"; }

# check_owner SCRIPT FOLDER...: stops, in one line, when any of the folders
# (or anything in it) belongs to another user than the one who builds: the
# build would otherwise fail halfway on "Permission denied". A tree left by
# an earlier run as root is given back to the one who builds (the line gives
# the command); another user's tree stays theirs, and the line says to run
# the command as them.
check_owner() {
  script=$1
  shift
  foreign=""
  first=""
  for folder in "$@"; do
    [ -e "$folder" ] || continue
    # Sanitizer reports of programs the tests ran as another user are
    # removed at the start of each sanitized run.
    found=$(find "$folder" -name sanitizer-reports -prune -o ! -user "$builder_uid" -print -quit 2>/dev/null)
    [ -z "$found" ] && continue
    foreign="$foreign $folder"
    first=${first:-$found}
  done
  [ -z "$foreign" ] && return 0
  what=""
  for folder in $foreign; do what="${what:+$what and }$folder/"; done
  case "$what" in *" and "*) what="$what belong" ;; *) what="$what belongs" ;; esac
  owner_uid=$(stat -c %u "$first")
  owner=$(stat -c %U "$first")
  [ "$owner" != UNKNOWN ] || owner="user $owner_uid"
  if [ "$owner_uid" -eq 0 ]; then
    echo "$script: $what to root, not to $builder who builds here; mend with: sudo chown -R $builder:$foreign" >&2
  else
    echo "$script: $what to $owner, not to $builder who builds here; run $script as $owner." >&2
  fi
  exit 1
}
