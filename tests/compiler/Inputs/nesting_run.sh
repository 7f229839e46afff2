#!/bin/sh
# nesting_run.sh BRELVIK STACK_KB KIND:N...: compiles each program of
# nesting.py with the stack limited to STACK_KB and prints its status, the
# number of errors and the first one, and whether the line after it compiled.
brelvik=$1
stack=$2
shift 2
here=$(dirname "$0")
for case in "$@"; do
    kind=${case%:*}
    n=${case#*:}
    python3 "$here/nesting.py" "$kind" "$n" > nest.bas
    (ulimit -s "$stack"; "$brelvik" nest.bas nest.asm > /dev/null 2> nest.err)
    status=$?
    errors=$(grep -c '^ERROR' nest.err)
    first=$(grep -m 1 '^ERROR' nest.err)
    next=no
    grep -q -A 2 '; 	Z = 1' nest.asm 2> /dev/null && grep -A 2 '; 	Z = 1' nest.asm | grep -q 'LD A,1' && next=yes
    echo "$kind $n: status $status, $errors errors${first:+, $first}, next line compiled: $next"
done
