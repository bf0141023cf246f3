#!/usr/bin/env bash
# Sets up a fresh machine, builds lumaset-extract with libLumasetPublisher.so
# and the AAF library, extracts a sample AAF file, and shows the document (as
# UTF-8) and the log.
#   scripts/demo.sh [FILE.aaf]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-demo"
sample=${1:-"$top/../shared/aaf-corpus/avid_data_track_example.aaf"}

"$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMASET_BENCHMARKS=OFF
cmake --build "$build" --target lumaset-extract -j "$(nproc)"

if [ ! -f "$sample" ]; then
  echo "No sample AAF file at $sample; pass one as the argument." >&2
  exit 1
fi

out="$build/demo"
mkdir -p "$out"
rm -f "$out/timeline.xml" "$out/extract.log"

# The DTD is read from dtd/ below the current directory: run from the top.
cd "$top"
status=0
"$build/bin/lumaset-extract" --all --verbose --log "$out/extract.log" "$sample" "$out/timeline.xml" || status=$?

echo "== lumaset-extract --all --verbose $(basename "$sample"): exit code $status"
if [ -f "$out/timeline.xml" ]; then
  echo "== $out/timeline.xml (UTF-16LE, shown as UTF-8)"
  iconv -f UTF-16 -t UTF-8 "$out/timeline.xml"
  echo "== xmllint --valid"
  xmllint --noout --valid "$out/timeline.xml" && echo "valid"
fi
echo "== $out/extract.log"
cat "$out/extract.log"
