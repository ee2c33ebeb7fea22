#!/bin/sh
# CI runs the README's test command: the lines of .ci/run after its cd must
# be the whole of one of the README's sh blocks, character for character.
#   ci_runs_the_readme_test_command.sh TOP_OF_THE_CHECKOUT
set -eu
cd "$1"
command=$(sed '1,/^cd /d' .ci/run)
if [ -z "$command" ]; then
    echo ".ci/run runs no command after its cd" >&2
    exit 1
fi
newline='
'
case "$newline$(cat README.md)$newline" in
*"$newline\`\`\`sh$newline$command$newline\`\`\`$newline"*)
    echo "the README holds the command .ci/run runs"
    ;;
*)
    printf 'no sh block of the README is the command .ci/run runs:\n%s\n' "$command" >&2
    exit 1
    ;;
esac
