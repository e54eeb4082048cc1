#!/usr/bin/env bash
# `lotrix --marketplace` on a saved project of realistic Polish text at 1 and
# 8 MiB, against a program that loads the same project and only parses its
# description with gumbo. Runs are paired and interleaved (A B A B ...); prints
# the median time of each, the median of the pairs' ratios and its
# interquartile range, beside the goal.
#
# Usage: bench/marketplace_process.sh [BUILD_DIR]   (default build/default)
#        PAIRS=N sets the number of pairs (default 15).
set -euo pipefail
export LC_ALL=C

build=${1:-build/default}
pairs=${PAIRS:-15}
goal=1.3

lotrix=$(find "$build/src" -name lotrix -type f -perm -u+x -print -quit)
parse_only="$build/bench/lotrix_gumbo_parse_only"
for program in "$lotrix" "$parse_only"; do
  if [[ ! -x $program ]]; then
    echo "not found: $program (build first: cmake --build --preset default)" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Lines a seller writes and pastes: paragraphs, bold, a list, a table, a
# link, line breaks, a reference, now and then a web photo.
description_block() {
  local photo=$1
  cat <<'HTML'
<p align="center"><font size="5" color="#CC0000"><b>Rower górski Kross Hexagon – stan idealny!</b></font></p>
Sprzedaję rower górski w bardzo dobrym stanie, używany przez jeden sezon, serwisowany.<br>
<ul><li>Rama: aluminium, rozmiar 19"</li><li>Koła: 29", opony Schwalbe Smart Sam</li><li>Hamulce: tarczowe, hydrauliczne</li></ul>
<p>Przerzutki <b>Shimano Deore</b>, napęd 3×9, amortyzator RockShox z blokadą skoku.</p>
Zażółć gęślą jaźń &#8211; cena do negocjacji, możliwość obejrzenia i jazdy próbnej.<br>
<table><tr><td>Kolor</td><td>czarny mat</td></tr><tr><td>Waga</td><td>13,5 kg</td></tr></table>
<a href="https://rowery.example.pl/kross">Więcej zdjęć roweru</a><br>
<div><span style="font-family: Arial; color: #333333">Łańcuch i kasetę wymieniono w maju. Zapraszam!</span></div>
HTML
  echo "<p><img src=\"https://img.example.pl/$photo.jpg\"></p>"
}

# A snapshot of about $2 bytes: the 57 fixed lines, then the description,
# in Windows-1250 with CR LF line ends, as the window saves it.
make_project() {
  local dir=$1 bytes=$2
  mkdir -p "$dir"
  local block_bytes photo=0 written=0
  block_bytes=$(description_block 0 | wc -c)
  {
    printf '%s\n' '#003366' 'Rower górski Kross' 'Opis przedmiotu' TRUE '' '' '' '' '' '' '' '' \
      '#000033' FALSE TRUE FALSE FALSE 0 0 0 '#CCFFFF' '#0000CC' '#660099' '#99CCFF' '#000066' \
      '#FFFFFF' '#3399CC' '#E0F0FF' 0 0 0 0 0 1.0 1.0 1.0 1.0 FALSE FALSE '' 0
    for _ in $(seq 16); do echo; done
    while ((written + block_bytes < bytes)); do
      description_block $((photo++ % 16))
      written=$((written + block_bytes))
    done
  } | iconv -f UTF-8 -t WINDOWS-1250 | sed 's/$/\r/' >"$dir/zapis.dk"
}

# Microseconds of one run, its output thrown away.
run_us() {
  local start end
  start=${EPOCHREALTIME/./}
  "$@" >/dev/null 2>&1 || true
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}

measure() {
  local label=$1 dir=$2 i a b
  : >"$scratch/pairs"
  for ((i = 0; i < pairs; i++)); do
    a=$(run_us "$lotrix" --marketplace --data-dir "$dir")
    b=$(run_us "$parse_only" "$dir")
    echo "$a $b" >>"$scratch/pairs"
  done
  awk -v label="$label" -v goal="$goal" '
    function median(v, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    function quartile(v, n, q) { return v[int(q * (n - 1)) + 1] }
    { a[NR] = $1; b[NR] = $2; r[NR] = $1 / $2 }
    END {
      n = NR
      ma = median(a, n); mb = median(b, n); mr = median(r, n)
      printf "%-6s --marketplace %8.1f ms, parse only %8.1f ms: %.2fx (IQR %.2f-%.2f), goal at most %.1fx\n",
        label, ma / 1000, mb / 1000, mr, quartile(r, n, 0.25), quartile(r, n, 0.75), goal
    }' "$scratch/pairs"
}

for size in 1 8; do
  make_project "$scratch/p$size" $((size << 20))
  measure "${size} MiB" "$scratch/p$size"
done
