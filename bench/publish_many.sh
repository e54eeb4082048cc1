#!/usr/bin/env bash
# Many offers at once: COUNT projects (default 1000, and a tenth of them
# first) sharing a block and two photos, each with its own field, published
# with one lotrix --publish-all run against the stand-in of the site
# (tests/publish/stand_in_server.py). Prints the requests per project, the
# time per project beside the stand-in's own time answering, and the run's
# peak memory for both sizes.
#
# Usage: bench/publish_many.sh [BUILD_DIR]   (default build/default)
#        COUNT=N sets the larger number of projects.
set -euo pipefail
export LC_ALL=C.UTF-8

build=${1:-build/default}
count=${COUNT:-1000}
small=$((count / 10))
lotrix=$build/src/app/lotrix
if [[ ! -x $lotrix ]]; then
  echo "not found: $lotrix (build first: cmake --build --preset default)" >&2
  exit 1
fi
here=$(cd "$(dirname "$0")/.." && pwd)

scratch=$(mktemp -d)
server=
cleanup() {
  [[ -n $server ]] && kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/data/bloki" "$scratch/projekty"

# The site's offers, one per project of both runs, and two photos on the disk.
python3 - "$scratch" "$((small + count))" <<'PY'
import json, struct, sys, zlib
scratch, total = sys.argv[1], int(sys.argv[2])
offers = [{"id": str(100000 + i), "name": "Oferta %d" % i, "seller": "seller-1", "images": []}
          for i in range(total)]
json.dump({"offers": offers, "time_limit": 3600, "save_always": False},
          open(scratch + "/config.json", "w"))
def png(path, colour):
    width, height = 800, 600
    row = b"\0" + bytes(colour) * width
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + \
        struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(row * height)) + chunk(b"IEND", b""))
png(scratch + "/logo.png", (20, 90, 160))
png(scratch + "/tabela.png", (200, 200, 40))
json.dump({"format": 1, "sections": [{"items": [
    {"type": "TEXT", "content": "<p>Wysyłka w 24 godziny, zwrot w ciągu 14 dni.</p>"},
    {"type": "IMAGE", "file": scratch + "/tabela.png"}]}]},
    open(scratch + "/data/bloki/wysylka.json", "w"), ensure_ascii=False)
PY

coproc STANDIN { exec python3 "$here/tests/publish/stand_in_server.py" "$scratch/config.json" "$scratch/state.json"; }
read -r port server <&"${STANDIN[0]}"
base=http://127.0.0.1:$port
export LOTRIX_ALLEGRO_BASE_URL=$base XDG_CONFIG_HOME=$scratch/config
export LOTRIX_ALLEGRO_SOFTWARE_STATEMENT_ID=ssid-test LOTRIX_ALLEGRO_PACE=quick
unset DBUS_SESSION_BUS_ADDRESS LOTRIX_ALLEGRO_CLIENT_ID LOTRIX_ALLEGRO_CLIENT_SECRET
"$lotrix" --allegro-login --code CODE42 >/dev/null 2>&1

# The projects of offers FIRST..FIRST+N-1, each with its own warranty field.
make_projects() {
  local first=$1 n=$2 dir=$3
  mkdir -p "$dir"
  awk -v first="$first" -v n="$n" -v dir="$dir" -v logo="$scratch/logo.png" 'BEGIN {
    for (i = first; i < first + n; i++) {
      file = sprintf("%s/oferta-%06d.lotrix", dir, i)
      printf "{\"format\": 1, \"mainHeader\": \"Oferta %d\", \"offer\": \"%d\", ", i, 100000 + i > file
      printf "\"fields\": {\"gwarancja\": \"%d miesięcy\"}, \"marketplace\": {\"sections\": [", 12 + i % 24 > file
      printf "{\"items\": [{\"type\": \"TEXT\", \"content\": \"<p>{{tytul}}: gwarancja {{gwarancja}}.</p>\"}, " > file
      printf "{\"type\": \"IMAGE\", \"file\": \"%s\"}]}, {\"block\": \"wysylka\"}]}}\n", logo > file
      close(file)
    }
  }'
}

log_length() {
  curl -s "$base/stand-in/state" >/dev/null
  python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["log"]))' "$scratch/state.json"
}
busy_seconds() {
  curl -s "$base/stand-in/state" | python3 -c 'import json,sys; print(json.load(sys.stdin)["busy_seconds"])'
}

run() {
  local first=$1 n=$2 dir=$scratch/projekty/$2
  make_projects "$first" "$n" "$dir"
  export XDG_CACHE_HOME=$scratch/cache-$n
  local before busy_before start end after busy_after peak
  before=$(log_length)
  busy_before=$(busy_seconds)
  start=${EPOCHREALTIME/./}
  /usr/bin/time -f %M -o "$scratch/peak" "$lotrix" --publish-all --data-dir "$scratch/data" \
    "$dir"/*.lotrix >"$scratch/out" 2>"$scratch/err" || true
  end=${EPOCHREALTIME/./}
  after=$(log_length)
  busy_after=$(busy_seconds)
  peak=$(tail -1 "$scratch/peak")
  python3 - "$n" "$before" "$after" "$start" "$end" "$busy_before" "$busy_after" "$peak" \
    "$(tail -1 "$scratch/out")" "$scratch/state.json" <<'PY'
import collections, json, sys
n, before, after, start, end = map(int, sys.argv[1:6])
busy = float(sys.argv[7]) - float(sys.argv[6])
wall = (end - start) / 1e6
kinds = collections.Counter()
for request in json.load(open(sys.argv[10]))["log"][before:after]:
    path = request["path"]
    kinds[request["method"] + " " + ("/original/…" if path.startswith("/original/") else
                                     "/sale/product-offers/{id}" if path.startswith("/sale/product-offers/") else path)] += 1
print("%5d projects: %s" % (n, sys.argv[9]))
print("       requests per project: %.2f (goal: one PATCH and what the site needs); in all: %s"
      % ((after - before) / n, ", ".join("%s %d" % kind for kind in sorted(kinds.items()))))
print("       time per project: %.1f ms, of it the stand-in answering %.1f ms"
      % (wall * 1000 / n, busy * 1000 / n))
print("       peak memory: %d KiB" % int(sys.argv[8]))
PY
}

run 0 "$small"
run "$small" "$count"
