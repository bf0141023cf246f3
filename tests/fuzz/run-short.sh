#!/usr/bin/env bash
# A short, bounded fuzzing run for CTest:
#   run-short.sh FUZZER SECONDS WORK_CORPUS SEED_DIR...
# New inputs go to WORK_CORPUS; the seed folders are only read. Exits 77
# (reported as skipped) when a seed folder is absent.
set -euo pipefail
fuzzer=$1 seconds=$2 work_corpus=$3
shift 3
for seeds in "$@"; do
  if [ ! -d "$seeds" ]; then
    echo "seed folder absent: $seeds"
    exit 77
  fi
done
mkdir -p "$work_corpus"
exec "$fuzzer" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
  "$work_corpus" "$@"
