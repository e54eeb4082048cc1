#!/usr/bin/env bash
# Whole processes side by side in one run: the page mode on a generated
# 8 MiB project against iconv decoding the same snapshot, and the page
# mode's start on a small project against a program that only prints its
# version. Prints median times, peak memories and their ratios.
#
# Usage: bench/whole_process.sh [BUILD_DIR]   (default build/default)
#        RUNS=N sets the runs a median is taken of (default 11).
set -euo pipefail
export LC_ALL=C

build=${1:-build/default}
runs=${RUNS:-11}

# The page mode without Qt where it is built, the window program's otherwise.
# (The tests' installed copies under test-data are left out.)
page_program=$(find "$build" -path "$build/test-data" -prune -o -name lotrix-page -type f \
  -perm -u+x -print -quit 2>/dev/null || true)
if [[ -n $page_program ]]; then
  page=("$page_program")
else
  page=("$(find "$build" -path "$build/test-data" -prune -o -name lotrix -type f -perm -u+x \
    -print -quit)" --page)
fi
version_only="$build/bench/lotrix_version_only"
for program in "${page[0]}" "$version_only" /usr/bin/time; do
  if [[ ! -x $program ]]; then
    echo "not found: $program (build first: cmake --build --preset default)" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A snapshot of at most $2 bytes on disk, in Windows-1250 with CR LF line
# ends: the 57 fixed lines (under 1 KiB) and a description of Polish text
# and markup filling the rest.
make_project() {
  local dir=$1 bytes=$2
  local line='Rower górski w bardzo dobrym stanie, <b>opony nowe</b>, przerzutki Shimano — żółta rama.'
  mkdir -p "$dir"
  {
    printf '%s\n' '#003366' 'Rower górski' 'Opis przedmiotu' TRUE '601 234 567' 1234567 \
      '12 1020 3000 4000 5000 6000 7000' 'Zwrot w ciągu 14 dni' 'Kurier - 15zł' \
      'Paczkomat - 12zł' 'Odbiór osobisty' '' '#000033' FALSE TRUE FALSE FALSE 0 0 0 \
      '#CCFFFF' '#0000CC' '#660099' '#99CCFF' '#000066' '#FFFFFF' '#3399CC' '#E0F0FF' \
      0 0 0 0 0 1.0 1.0 1.0 1.0 FALSE FALSE '' 0
    for _ in $(seq 16); do echo; done
    local on_disk=$(($(printf '%s' "$line" | iconv -f UTF-8 -t WINDOWS-1250 | wc -c) + 2))
    # yes ends on a broken pipe once head has its lines.
    (yes "$line" || true) | head -n $(((bytes - 1024) / on_disk))
  } | iconv -f UTF-8 -t WINDOWS-1250 | sed 's/$/\r/' >"$dir/zapis.dk"
}

# Median wall time in milliseconds of $runs runs; standard output to a file.
median_ms() {
  local i start end
  for ((i = 0; i < runs; i++)); do
    start=${EPOCHREALTIME/./}
    "$@" >"$scratch/out" 2>/dev/null
    end=${EPOCHREALTIME/./}
    echo $((end - start))
  done | sort -n | awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }'
}

# Peak resident memory in KiB of one run, as /usr/bin/time -v reports it.
peak_kib() {
  /usr/bin/time -v "$@" 2>&1 >"$scratch/out" | awk -F': ' '/Maximum resident set size/ { print $2 }'
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

small="$scratch/small"
big="$scratch/big"
make_project "$small" 2048
make_project "$big" $((8 << 20))
snapshot_bytes=$(wc -c <"$big/zapis.dk")
# One run of each first, so the measured runs find the files in the page cache.
"${page[@]}" --data-dir "$small" >/dev/null
"${page[@]}" --data-dir "$big" >/dev/null

echo "page mode: ${page[*]}"
echo "runs per median: $runs; snapshot: $snapshot_bytes bytes"
echo

version_ms=$(median_ms "$version_only")
small_ms=$(median_ms "${page[@]}" --data-dir "$small")
printf 'start on a small project: page mode %s ms, version-only program %s ms: %s x (goal <= 2)\n' \
  "$small_ms" "$version_ms" "$(ratio "$small_ms" "$version_ms")"

big_ms=$(median_ms "${page[@]}" --data-dir "$big")
iconv_ms=$(median_ms iconv -f WINDOWS-1250 -t UTF-8 "$big/zapis.dk")
printf '8 MiB project: page mode %s ms, iconv %s ms: %s x (goal <= 1.5)\n' \
  "$big_ms" "$iconv_ms" "$(ratio "$big_ms" "$iconv_ms")"

base_kib=$(peak_kib "${page[@]}" --data-dir "$small")
big_kib=$(peak_kib "${page[@]}" --data-dir "$big")
iconv_kib=$(peak_kib iconv -f WINDOWS-1250 -t UTF-8 "$big/zapis.dk")
printf 'peak memory: page mode %s KiB on the 8 MiB project, %s KiB on the small one, iconv %s KiB\n' \
  "$big_kib" "$base_kib" "$iconv_kib"
printf 'page mode above its base: %s x the snapshot (goal <= 3)\n' \
  "$(ratio $(((big_kib - base_kib) * 1024)) "$snapshot_bytes")"

echo
echo "one run of each under /usr/bin/time -v:"
for command in "${page[*]} --data-dir $big" "iconv -f WINDOWS-1250 -t UTF-8 $big/zapis.dk"; do
  # shellcheck disable=SC2086 # the command's words are meant to split
  /usr/bin/time -v $command 2>&1 >"$scratch/out" |
    awk -v name="${command%% *}" -F': ' \
      '/Elapsed/ { t = $2 } /Maximum resident/ { m = $2 } END { printf "  %s: elapsed %s, peak %s KiB\n", name, t, m }'
done
