#!/usr/bin/env bash
# Peak resident memory of each chart library holding, feeding and drawing the window's charts:
# every benchmark that matches runs alone in a process of its own, so the process's peak is its own.
# Usage: peak_memory.sh <kyr_app_bench> [regular expression of benchmarks]
set -euo pipefail
program=$1
pattern=${2:-'EmptyApplication|FullRepaint|Tick'}
export QT_QPA_PLATFORM=offscreen

printf '%-62s %-8s %8s\n' benchmark readings 'peak MiB'
"$program" --benchmark_list_tests | grep -E -- "$pattern" | while read -r name; do
  "$program" --benchmark_filter="^${name}\$" --benchmark_min_time=0.05 --benchmark_format=csv 2>/dev/null |
    awk -F, '
      NR == 1 { for (i = 1; i <= NF; ++i) { if ($i == "label") label = i; if ($i == "\"peak_MiB\"") peak = i } next }
      peak { gsub(/"/, ""); printf "%-62s %-8s %8.1f\n", $1, $label, $peak }'
done
