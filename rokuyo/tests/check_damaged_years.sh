#!/bin/sh
# A table header whose stated years do not fit its records must not
# compile, and the compiler's message must name the years. Each case
# compiles a copy of the listing's header with one year changed.
#   check_damaged_years.sh CXX SOURCE_DIR
set -u
cxx=$1 source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/rokuyo/tables"
cp "$source_dir/rokuyo/tables/month_start_records.hpp" "$work/rokuyo/tables/"
echo '#include "rokuyo/tables/listing.hpp"' >"$work/uses_the_table.cpp"

# The damaged line; each must fail the check of the years against the
# records, whose message names the two years.
message="ListingFirstYear and ListingLastYear are the years of the first and the last record"
cases="ListingLastYear = 2021;
ListingLastYear = 2019;
ListingFirstYear = 1899;
ListingFirstYear = 1901;"
failures=0
count=0
while read -r damage; do
  count=$((count + 1))
  name=${damage%% =*}
  sed "s/^inline constexpr std::int32_t $name = [0-9]*;\$/inline constexpr std::int32_t $damage/" \
    "$source_dir/rokuyo/tables/listing.hpp" >"$work/rokuyo/tables/listing.hpp"
  if ! grep -qF "$damage" "$work/rokuyo/tables/listing.hpp"; then
    echo "$damage: the header has no line for $name to damage"
    failures=$((failures + 1))
  elif output=$("$cxx" -std=c++20 -fsyntax-only -I"$work" -I"$source_dir" "$work/uses_the_table.cpp" 2>&1); then
    echo "$damage: compiles, but must not"
    failures=$((failures + 1))
  elif ! printf '%s\n' "$output" | grep -qF "$message"; then
    echo "$damage: fails without saying '$message'; the compiler said:"
    printf '%s\n' "$output" | head -n 20 | sed 's/^/  | /'
    failures=$((failures + 1))
  fi
done <<EOF_CASES
$cases
EOF_CASES
echo "$count damaged years, $failures not refused as they must be"
[ "$failures" -eq 0 ]
