# Sourced by the checks that build a second time from a copy of the sources
# and compare the files byte for byte. Sets `status` to 1 at a difference.

# The sources as a clone has them, tracked files and new ones not ignored,
# copied from $1 into the folder $2.
copy_sources() {
  mkdir "$2"
  git -C "$1" ls-files -z --cached --others --exclude-standard |
    (cd "$1" && xargs -0 cp --parents -t "$2" 2>/dev/null || true)
}

status=0
# Says whether the files $1 (this build's) and $2 (the second's) are the same bytes.
compare() {
  if cmp "$1" "$2"; then
    echo "$(basename "$1"): the same bytes from a second build ($(wc -c <"$1") bytes)"
  else
    echo "$(basename "$1"): differs between two builds of the same sources"
    status=1
  fi
}
