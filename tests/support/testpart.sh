#!/usr/bin/env bash
# testpart.sh PROGRAM PART PARTS [ARGS...]
# Runs part PART (1 to PARTS) of a QtTest program: of the rows the program lists (-datatags; a
# function without data is one row), every PARTS-th from the PART-th, so that rows a program
# gains later fall into one of the parts. ARGS go to the program before the rows.
set -euo pipefail
program=$1
part=$2
parts=$3
shift 3

listing=$("$program" -datatags)
rows=()
index=0
while IFS= read -r line; do
    [ -n "$line" ] || continue
    if [[ "$line" == *" __global__ "* ]]; then
        echo "testpart.sh: $program has global data rows, which are not split" >&2
        exit 1
    fi
    # "Class function[ tag]": the tag may hold spaces.
    rest=${line#* }
    function=${rest%% *}
    tag=""
    [ "$rest" = "$function" ] || tag=${rest#* }
    if [ $((index % parts)) -eq $((part - 1)) ]; then
        if [ -n "$tag" ]; then
            rows+=("$function:$tag")
        else
            rows+=("$function")
        fi
    fi
    index=$((index + 1))
done <<<"$listing"

if [ "$index" -eq 0 ]; then
    echo "testpart.sh: $program lists no rows" >&2
    exit 1
fi
if [ ${#rows[@]} -eq 0 ]; then
    echo "part $part of $parts: no rows ($index in all)"
    exit 0
fi
echo "part $part of $parts: ${#rows[@]} of $index rows"
# QtTest passes over a row it cannot find with a word and no failure: a row left out fails here.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
"$program" "$@" "${rows[@]}" 2>&1 | tee "$out" || status=${PIPESTATUS[0]}
if grep -q "^Unknown testdata for function" "$out"; then
    echo "testpart.sh: a row of part $part was not found by the program" >&2
    exit 1
fi
exit "$status"
