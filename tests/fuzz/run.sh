#!/bin/sh
# Runs every fuzz target at once for SECONDS each (default 600), one worker
# each (brelvik and mosalo get WORKERS), continuing past findings. New inputs
# go to OUT/corpus/<target>, findings to OUT/findings/<target>/.
# Usage: run.sh [SECONDS] [OUT]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-600}
out=${2:-$root/build-fuzz}
workers=${WORKERS:-1}
sh "$here/build.sh" "$out"
pids=""
for target in zorvex brelvik mosalo mosalo_png pletter; do
    case $target in
        pletter) max_len=20000; forks=1 ;;
        mosalo|mosalo_png) max_len=${MOSALO_MAX_LEN:-60000}; forks=$workers ;;
        brelvik) max_len=8192; forks=$workers ;;
        *) max_len=8192; forks=1 ;;
    esac
    dict=""
    [ -f "$here/$target.dict" ] && dict="-dict=$here/$target.dict"
    mkdir -p "$out/corpus/$target" "$out/findings/$target"
    # -close_fd_mask=3: the programs' own messages would drown the log.
    "$out/fuzz_$target" -fork="$forks" -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
        -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len="$max_len" \
        -close_fd_mask=3 $dict -artifact_prefix="$out/findings/$target/" \
        "$out/corpus/$target" "$here/corpus/$target" > "$out/fuzz-$target.log" 2>&1 &
    pids="$pids $!"
done
status=0
for pid in $pids; do
    wait "$pid" || status=1
done
for target in zorvex brelvik mosalo mosalo_png pletter; do
    echo "== $target: $(ls "$out/corpus/$target" | wc -l) corpus files, $(ls "$out/findings/$target" | wc -l) findings"
    grep -E '^#[0-9]+' "$out/fuzz-$target.log" | tail -1
done
exit $status
