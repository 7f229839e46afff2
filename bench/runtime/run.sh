#!/bin/sh
# Runtime library speed in openMSX. Usage: run.sh [BUILD/bin]
here=$(dirname "$0")
exec python3 "$here/runtime_bench.py" --bin "${1:-$here/../../build/bin}"
