#!/usr/bin/env bash
# Whole processes side by side: the page mode on generated projects of 8 and
# 64 MiB against iconv decoding the same snapshot, and the page mode's start
# on a small project against a program that only prints its version. The two
# programs of a comparison run in pairs, interleaved (A B A B ...), so a
# change in the machine's load touches both alike; each pair gives a ratio,
# and the median ratio is printed with its interquartile range, beside the
# goal. Peak memories come from /usr/bin/time.
#
# Usage: bench/whole_process.sh [BUILD_DIR]   (default build/default)
#        PAIRS=N sets the pairs a comparison runs (default 15, at least 15).
#        SIZES="8 64" sets the project sizes in MiB.
set -euo pipefail
export LC_ALL=C

build=${1:-build/default}
pairs=${PAIRS:-15}
sizes=${SIZES:-8 64}
if ((pairs < 15)); then
  echo "PAIRS must be at least 15" >&2
  exit 2
fi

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

# A snapshot of about $2 bytes on disk, in Windows-1250 with CR LF line ends:
# the 57 fixed lines and a description as sellers write it: Polish text of
# several line lengths, markup, empty lines, and the references the program
# writes for characters outside the code page.
make_project() {
  local dir=$1 bytes=$2
  mkdir -p "$dir"
  {
    printf '%s\n' '#003366' 'Rower górski' 'Opis przedmiotu' TRUE '601 234 567' 1234567 \
      '12 1020 3000 4000 5000 6000 7000' 'Zwrot w ciągu 14 dni' 'Kurier - 15zł' \
      'Paczkomat - 12zł' 'Odbiór osobisty' '' '#000033' FALSE TRUE FALSE FALSE 0 0 0 \
      '#CCFFFF' '#0000CC' '#660099' '#99CCFF' '#000066' '#FFFFFF' '#3399CC' '#E0F0FF' \
      0 0 0 0 0 1.0 1.0 1.0 1.0 FALSE FALSE '' 0
    for _ in $(seq 16); do echo; done
    awk -v bytes="$bytes" 'BEGIN {
      n = split("<p>Rower górski w bardzo dobrym stanie, <b>opony nowe</b>, przerzutki — żółta rama.</p>|" \
        "Łańcuch wymieniony w zeszłym sezonie; hamulce tarczowe, koła 29\", waga ok. 13,5 kg.|" \
        "<ul><li>Rama: aluminium</li><li>Amortyzator: 100 mm</li><li>Siodełko: żel</li></ul>|" \
        "|" \
        "Wysyłka w 24 h &#8211; paczkomat lub kurier &#128690;|" \
        "<h2>Stan</h2>|" \
        "Drobne rysy na górnej rurze (zdjęcie nr 4). Gwarancja rozruchowa 14 dni, faktura VAT 23%. Zapraszam do obejrzenia moich innych aukcji: akcesoria, części, odzież — wszystko z jednego źródła, bez pośredników, ze zwrotem kosztów przy zakupie dwóch rzeczy.|" \
        "<p align=\"center\"><font color=\"#003366\" size=\"4\">Zapraszam!</font></p>|" \
        "Cena do negocjacji &#8222;na miejscu&#8221;, płatność gotówką lub BLIK.", lines, "|")
      for (total = 0; total < bytes;) {
        line = lines[1 + int(rand() * n)]
        print line
        total += length(line) + 2
      }
    }'
  } | iconv -f UTF-8 -t WINDOWS-1250 | sed 's/$/\r/' >"$dir/zapis.dk"
}

# Wall time in microseconds of one run; standard output to a file.
time_us() {
  local start end
  start=${EPOCHREALTIME/./}
  "$@" >"$scratch/out" 2>/dev/null
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}

# Runs A and B in $pairs interleaved pairs and prints "median_a median_b
# ratio q1 q3" (times in ms; ratio A/B per pair, median and quartiles).
# The commands are given as A... -- B...
paired() {
  local a=() b=() seen=0 arg i ta tb
  for arg in "$@"; do
    if [[ $arg == -- && $seen == 0 ]]; then
      seen=1
    elif ((seen)); then
      b+=("$arg")
    else
      a+=("$arg")
    fi
  done
  for ((i = 0; i < pairs; i++)); do
    ta=$(time_us "${a[@]}")
    tb=$(time_us "${b[@]}")
    echo "$ta $tb"
  done >"$scratch/pairs"
  local ma mb
  ma=$(awk '{ print $1 / 1000 }' "$scratch/pairs" | quartiles | cut -d' ' -f1)
  mb=$(awk '{ print $2 / 1000 }' "$scratch/pairs" | quartiles | cut -d' ' -f1)
  echo "$ma $mb $(awk '{ print $1 / $2 }' "$scratch/pairs" | quartiles)"
}

# The median, first and third quartile of the numbers on standard input.
quartiles() {
  sort -g | awk '
    function at(q,   p, lo) { p = 1 + (NR - 1) * q; lo = int(p); return v[lo] + (p - lo) * (v[lo + 1] - v[lo]) }
    { v[NR] = $1 }
    END { v[NR + 1] = v[NR]; printf "%.2f %.2f %.2f\n", at(0.5), at(0.25), at(0.75) }'
}

# Peak resident memory in KiB of one run, as /usr/bin/time -v reports it.
peak_kib() {
  /usr/bin/time -v "$@" 2>&1 >"$scratch/out" | awk -F': ' '/Maximum resident set size/ { print $2 }'
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

report() { # name goal: median_a median_b ratio q1 q3
  local name=$1 goal=$2 a_name=$3 b_name=$4
  read -r ma mb r q1 q3 <<<"$5"
  printf '%s: %s %s ms, %s %s ms: %s x (IQR %s-%s) (goal <= %s)\n' \
    "$name" "$a_name" "$ma" "$b_name" "$mb" "$r" "$q1" "$q3" "$goal"
}

small="$scratch/small"
make_project "$small" 2048
"${page[@]}" --data-dir "$small" >/dev/null
echo "page mode: ${page[*]}"
echo "pairs per comparison: $pairs, interleaved"
echo

report "start on a small project" 2 "page mode" "version-only" \
  "$(paired "${page[@]}" --data-dir "$small" -- "$version_only")"
base_kib=$(peak_kib "${page[@]}" --data-dir "$small")

for mib in $sizes; do
  big="$scratch/big$mib"
  make_project "$big" $((mib << 20))
  snapshot_bytes=$(wc -c <"$big/zapis.dk")
  # One run of each first, so the measured runs find the file in the page cache.
  "${page[@]}" --data-dir "$big" >/dev/null
  iconv -f WINDOWS-1250 -t UTF-8 "$big/zapis.dk" >/dev/null
  echo
  echo "$mib MiB project: snapshot $snapshot_bytes bytes"
  report "  time" 1.0 "page mode" "iconv" \
    "$(paired "${page[@]}" --data-dir "$big" -- iconv -f WINDOWS-1250 -t UTF-8 "$big/zapis.dk")"
  big_kib=$(peak_kib "${page[@]}" --data-dir "$big")
  iconv_kib=$(peak_kib iconv -f WINDOWS-1250 -t UTF-8 "$big/zapis.dk")
  printf '  peak memory: page mode %s KiB (%s KiB on the small project), iconv %s KiB\n' \
    "$big_kib" "$base_kib" "$iconv_kib"
  printf '  page mode above its base: %s x the snapshot (goal <= 1.5)\n' \
    "$(ratio $(((big_kib - base_kib) * 1024)) "$snapshot_bytes")"
done
