#!/usr/bin/env bash
# Many pages in one run: generates COUNT small projects (default 10 000)
# like a seller's, each its own header, description of Polish text and
# markup, contact and terms, then times one lotrix-page --output-dir run
# over all of them (and one lotrix --marketplace run, whose export writes
# two files a project) and prints each time beside the goal.
#
# Usage: bench/many_projects.sh [BUILD_DIR]   (default build/default)
#        COUNT=N sets the number of projects.
set -euo pipefail
export LC_ALL=C.UTF-8

build=${1:-build/default}
count=${COUNT:-10000}
page=$build/src/cli/lotrix-page
window=$build/src/app/lotrix
if [[ ! -x $page ]]; then
  echo "not found: $page (build first: cmake --build --preset default)" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data" "$scratch/projekty" "$scratch/strony" "$scratch/opisy"

# One awk run writes every project file; the texts vary with the number.
awk -v count="$count" -v dir="$scratch/projekty" 'BEGIN {
  split("Rower górski|Kask rowerowy|Żółta kurtka|Buty trekkingowe|Plecak 30 l|Namiot 2-osobowy", item, "|")
  split("bardzo dobry|jak nowy|używany|nowy, z metką", state, "|")
  for (i = 1; i <= count; i++) {
    name = item[i % 6 + 1]
    file = sprintf("%s/oferta-%05d.lotrix", dir, i)
    printf "{\"format\": 1, \"mainHeader\": \"%s nr %d – okazja!\", ", name, i > file
    printf "\"descriptionHeader\": \"Opis: %s\", \"phone\": \"601 %03d %03d\", ", name, i % 1000, (i * 7) % 1000 > file
    printf "\"terms\": \"Płatność w ciągu 7 dni, zwrot w ciągu 14 dni.\", \"layout\": %d, ", i % 5 > file
    printf "\"description\": \"<b>%s</b>, stan: %s.\\nRozmiar %d, kolor czarny &amp; żółty.\\n", name, state[i % 4 + 1], 36 + i % 12 > file
    for (line = 0; line < 4 + i % 5; line++) {
      printf "Wysyłka w 24 h, faktura VAT, gwarancja 12 miesięcy; łączę zakupy. Zapraszam na inne aukcje!\\n" > file
    }
    printf "<ul><li>Waga: %d g</li><li>Źródło: Łódź</li></ul>\"}\n", 300 + i % 700 > file
    close(file)
  }
}'
projects=("$scratch"/projekty/*.lotrix)

# Milliseconds of one run; its output to a file, its messages counted.
time_ms() {
  local start end
  start=${EPOCHREALTIME/./}
  "$@" 2>"$scratch/err" >/dev/null || true
  end=${EPOCHREALTIME/./}
  echo $(((end - start) / 1000))
}

echo "projects: ${#projects[@]}, $(du -sh "$scratch/projekty" | cut -f1) on disk"
page_ms=$(time_ms "$page" --data-dir "$scratch/data" --project "${projects[@]}" \
  --output-dir "$scratch/strony")
printf 'lotrix-page --output-dir: %s ms for %s pages (goal <= 2000 ms for 10 000); %s messages\n' \
  "$page_ms" "$(find "$scratch/strony" -name '*.html' | wc -l)" "$(wc -l <"$scratch/err")"
if [[ -x $window ]]; then
  market_ms=$(time_ms "$window" --marketplace --data-dir "$scratch/data" \
    --project "${projects[@]}" --output-dir "$scratch/opisy")
  printf 'lotrix --marketplace --output-dir: %s ms for %s exports (no goal of its own)\n' \
    "$market_ms" "$(find "$scratch/opisy" -name '*.json' | wc -l)"
fi
