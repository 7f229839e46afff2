#!/bin/sh
# Image sizes of the runtime library: a minimal program and what each group
# of statements adds. Usage: run.sh [BUILD/bin]
here=$(dirname "$0")
exec python3 "$here/size_bench.py" --bin "${1:-$here/../../build/bin}"
