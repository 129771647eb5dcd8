#!/bin/sh
# Installs the built program into a temporary prefix, as the README does, and checks the
# installed tree: the desktop entry, the icons, the file types, the manual page, the data
# files, and that running the program writes nothing under the prefix.
# Usage: check_install.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "check_install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
share=$prefix/share

# The program, stripped, on the PATH of the prefix; it answers without a display.
[ -x "$prefix/bin/tarnwick" ] || fail "bin/tarnwick missing"
case $(file -L "$prefix/bin/tarnwick") in
  *"not stripped"*) fail "bin/tarnwick is not stripped" ;;
  *"static"*) fail "bin/tarnwick is linked statically" ;;
esac
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tarnwick" --version)
[ "$version" = "tarnwick 3.0" ] || fail "--version printed: $version"

# The desktop entry validates with nothing to say, and opens the two file types.
entry=$share/applications/tarnwick.desktop
[ -f "$entry" ] || fail "desktop entry missing"
hints=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $hints"
[ -z "$hints" ] || fail "desktop-file-validate: $hints"
grep -qx 'Exec=tarnwick %f' "$entry" || fail "the desktop entry does not take a file"
grep -q '^MimeType=.*application/x-tarnwick-course;' "$entry" || fail "no course type"
grep -q '^MimeType=.*application/x-tarnwick-handicap;' "$entry" || fail "no handicap type"
# Docks group the window under the entry by its class, and show the launch going on.
grep -qx 'StartupWMClass=tarnwick' "$entry" || fail "the desktop entry names no window class"
grep -qx 'StartupNotify=true' "$entry" || fail "the desktop entry does not notify its start"

# The software centres' description validates, and names the entry and both file types.
metainfo=$share/metainfo/org.tarnwick.tarnwick.metainfo.xml
[ -f "$metainfo" ] || fail "AppStream metadata missing"
hints=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $hints"
grep -q '<launchable type="desktop-id">tarnwick.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not name the desktop entry"
for type in application/x-tarnwick-course application/x-tarnwick-handicap; do
  grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the metadata does not provide $type"
done

# Bash completion, where bash-completion looks for it under the prefix.
[ -f "$share/bash-completion/completions/tarnwick" ] || fail "bash completion missing"
bash -n "$share/bash-completion/completions/tarnwick" || fail "bash completion does not parse"

# Icons at every size of the theme, each as large as its folder says, and a scalable one.
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/tarnwick.png
  [ -f "$icon" ] || fail "icon ${size}x${size} missing"
  actual=$(identify -format '%wx%h' "$icon")
  [ "$actual" = "${size}x${size}" ] || fail "icon ${size}x${size} is $actual"
done
svg=$share/icons/hicolor/scalable/apps/tarnwick.svg
xmllint --noout "$svg" || fail "scalable icon is not well-formed"

# The file types: the XML is installed and the shared MIME database takes it.
xml=$share/mime/packages/tarnwick.xml
xmllint --noout "$xml" || fail "MIME XML is not well-formed"
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database refused it"
grep -q '^application/x-tarnwick-course:\*\.crs$' "$share/mime/globs" || fail "*.crs not registered"
grep -q '^application/x-tarnwick-handicap:\*\.hcp$' "$share/mime/globs" || fail "*.hcp not registered"

# The manual page renders without warnings.
page=$share/man/man1/tarnwick.1
[ -f "$page" ] || fail "manual page missing"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man: $warnings"
[ -z "$warnings" ] || fail "man: $warnings"

# Sounds and help in share/tarnwick.
for f in teeshot.wav putt.wav crowd.wav Tarnwk30.HLP; do
  [ -f "$share/tarnwick/$f" ] || fail "share/tarnwick/$f missing"
done

# A first run of the installed program writes only into the user's own folders.
home=$work/home
mkdir -p "$home"
touch "$work/before"
sleep 1
HOME=$home XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/tarnwick" --exit-when-shown >/dev/null 2>&1 || fail "the installed program did not start"
changed=$(find "$prefix" -newer "$work/before" ! -path "$share/mime/*" -print)
[ -z "$changed" ] || fail "the program wrote under the prefix: $changed"
[ -f "$home/.local/share/tarnwick/trivia.dat" ] || fail "trivia.dat not in the user's data folder"

# The window program and its sound module in libexec/tarnwick, and the program loads the
# module from there (a file in the sound server's socket's place makes it ask the module,
# which then finds no server there).
program=$prefix/libexec/tarnwick
[ -x "$program/tarnwick-window" ] || fail "libexec/tarnwick/tarnwick-window missing"
[ -f "$program/tarnwick-sound.so" ] || fail "libexec/tarnwick/tarnwick-sound.so missing"
mkdir -p "$work/home-sound"
touch "$work/not-a-sound-server"
loaded=$(HOME=$work/home-sound XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen \
  PULSE_SERVER=unix:$work/not-a-sound-server LD_DEBUG=files \
  "$prefix/bin/tarnwick" --exit-when-shown 2>&1 >/dev/null) || fail "the installed program did not start"
echo "$loaded" | grep -qF "calling init: $program/tarnwick-sound.so" ||
  fail "the installed program did not load its sound module"

# Removed again: nothing of the program is left, and the caches no longer name it.
uninstall=$(dirname "$0")/../../scripts/uninstall
bash "$uninstall" "$build" "$prefix" >"$work/uninstall.log" 2>&1 ||
  { cat "$work/uninstall.log" >&2; fail "scripts/uninstall failed"; }
left=$(find "$prefix" -iname '*tarnwick*' -print)
[ -z "$left" ] || fail "left after removal: $left"
stale=$(grep -rl 'tarnwick' "$share/mime" "$share/applications" 2>/dev/null || true)
[ -z "$stale" ] || fail "caches still name tarnwick after removal: $stale"

echo "check_install: the installed tree is complete, and removed cleanly"
