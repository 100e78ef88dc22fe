#!/bin/sh
# Runs a checker and fails when it fails or says anything at all: a warning is a finding.
out=$("$@" 2>&1)
status=$?
[ -n "$out" ] && printf '%s\n' "$out"
[ "$status" -eq 0 ] && [ -z "$out" ]
