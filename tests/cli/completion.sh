#!/bin/bash
# The bash completion offers every verb and option that --help names, the report names
# and papers, and at each place only the kind of file that place takes.
# Usage: completion.sh COMPLETION_FILE TARNWICK
set -eu
source "$1"
tarnwick=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir folder
touch links.crs OLD.CRS me.hcp rounds.csv out.pdf notes.txt
fail() { echo "completion: $*" >&2; exit 1; }

# Completes the last word of the line given; prints the offers sorted, one a line.
offers() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tarnwick
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' '
}
expect() {
    local wanted=$1
    shift
    local got
    got=$(offers "$@")
    [ "$got" = "$wanted" ] || fail "'$*': offered '$got', wanted '$wanted'"
}

expect "OLD.CRS folder links.crs me.hcp " tarnwick ""
expect "general greens " tarnwick --report g
expect "handicap holes " tarnwick --report h
expect "OLD.CRS folder links.crs " tarnwick --report holes ""
expect "folder me.hcp " tarnwick --report handicap ""
expect "--paper --pdf " tarnwick --report holes links.crs --p
expect "folder out.pdf " tarnwick --report holes links.crs --pdf ""
expect "A4 Letter " tarnwick --report holes links.crs --pdf out.pdf --paper ""
expect "folder rounds.csv " tarnwick --import-rounds ""
expect "OLD.CRS folder links.crs " tarnwick --import-rounds rounds.csv ""
expect "folder me.hcp " tarnwick --import-handicap-rounds rounds.csv ""
expect "OLD.CRS folder links.crs " tarnwick --export-rounds ""
expect "OLD.CRS folder links.crs " tarnwick --export-rounds links.crs ""
expect "OLD.CRS folder links.crs " tarnwick --report general links.crs ""
expect "OLD.CRS folder links.crs " tarnwick --report general links.crs --from 2026-01-01 ""
expect " " tarnwick --report handicap me.hcp ""
expect " " tarnwick --report general links.crs --from ""
expect " " tarnwick --trend score links.crs --last ""
expect "three-putts to-par " tarnwick --trend t
expect "OLD.CRS folder links.crs " tarnwick --trend putts ""
expect "OLD.CRS folder links.crs " tarnwick --trend putts links.crs --window 5 ""
expect "--from " tarnwick --trend putts links.crs --fr
expect "folder me.hcp " tarnwick --export-handicap-rounds ""
expect "OLD.CRS folder links.crs me.hcp " tarnwick --new-history ""
expect "OLD.CRS folder links.crs " tarnwick --report handicap me.hcp --course ""

# Every option --help names is offered.
all=$(offers tarnwick -)
for option in $("$tarnwick" --help | grep -oE -- '(^|[][ |(])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
  case " $all" in
    *" $option "*) ;;
    *) fail "--help names $option, which the completion does not offer" ;;
  esac
done
echo "completion: complete"
