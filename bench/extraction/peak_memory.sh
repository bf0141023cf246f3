#!/usr/bin/env bash
# Peak memory of lumaset-extract (extract all, no filter) and of aafdump on
# the generated compositions of the extraction benchmark, against the file
# size (goal: at most twice). Reuses the benchmark's generated files when
# they are there, otherwise generates them with aafcompose.
#   bench/extraction/peak_memory.sh BUILD_DIR     (from the repository root)
set -euo pipefail

build_dir=$(cd "${1:?usage: peak_memory.sh BUILD_DIR}" && pwd)
bin="$build_dir/bin"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Maximum resident set size in KiB of a command, from GNU time.
peak_kib() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
}

printf '%-8s %10s %16s %8s %16s %8s\n' clips file_MiB extract_peak_MiB ratio dump_peak_MiB ratio
for clips in 1000 10000; do
  file="$build_dir/bench-cache/composition-$clips-clips-2000-markers.aaf"
  if [ ! -f "$file" ]; then
    file="$scratch/composition-$clips.aaf"
    "$bin/aafcompose" --generate "tracks=4,clips=$clips,mastermobs=$clips,markers=2000" "$file"
  fi
  size_kib=$(( $(stat -c %s "$file") / 1024 ))
  extract_kib=$(peak_kib "$bin/lumaset-extract" --all "$file" "$scratch/extracted.xml")
  dump_kib=$(peak_kib "$bin/aafdump" "$file")
  awk -v c="$clips" -v f="$size_kib" -v e="$extract_kib" -v d="$dump_kib" \
    'BEGIN { printf "%-8s %10.1f %16.1f %8.2f %16.1f %8.2f\n", c, f/1024, e/1024, e/f, d/1024, d/f }'
done
