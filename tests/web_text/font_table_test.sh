#!/bin/sh
# Reads the toolkit's fonts back anew and compares the table with the
# committed one, byte for byte.
# Usage: font_table_test.sh CAPTURE_FONTS COMMITTED_TABLE
set -u
made=$(mktemp) || exit 1
trap 'rm -f "$made"' EXIT
"$1" "$made" || exit 1
if ! cmp -s "$made" "$2"; then
    echo "the toolkit's fonts no longer match $2:" >&2
    diff "$2" "$made" | head -40 >&2
    exit 1
fi
echo "the table matches the toolkit's fonts"
