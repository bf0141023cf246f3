#!/usr/bin/env bash
# Sets up a fresh machine, builds lumaset-extract with libLumasetPublisher.so
# and the AAF library, composes a sample AAF file with aafcompose (a metadata
# composition with attributed clips, master mobs, markers and a timecode
# track), extracts it, and shows the document (as UTF-8) and the log.
#   scripts/demo.sh [FILE.aaf]   (extract FILE.aaf instead of the sample)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-demo"
sample=${1:-}

"$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMASET_BENCHMARKS=OFF
cmake --build "$build" --target lumaset-extract aafcompose -j "$(nproc)"

out="$build/demo"
mkdir -p "$out"
rm -f "$out/timeline.xml" "$out/extract.log"

if [ -z "$sample" ]; then
  sample="$out/sample.aaf"
  "$build/bin/aafcompose" --generate tracks=2,clips=3,mastermobs=3,markers=2 "$sample"
  echo "== composed $sample (aafcompose --generate tracks=2,clips=3,mastermobs=3,markers=2)"
fi
if [ ! -f "$sample" ]; then
  echo "No AAF file at $sample." >&2
  exit 1
fi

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
