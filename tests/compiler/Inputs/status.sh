#!/bin/sh
# Runs a command and prints its exit status, so tests can tell 1 from 2.
"$@"
echo "status $?"
