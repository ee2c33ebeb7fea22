#!/usr/bin/env bash
# The Debian package as a distribution and a player get it: built from the
# build tree, checked by lintian, unpacked into a scratch root and checked
# file by file (manual, desktop entry, AppStream metadata, icons, licence,
# changelog), its `mollibek` command asked for help and version without a
# display, and started from an unrelated folder until the title picture shows
# in a window that names its class and carries its icon. The plain
# `cmake --install` layout is checked too. Only when CI is set is the package
# installed on this machine for real, started and removed again, so that a
# developer's own installed copy is never touched.
# Usage: package_test.sh CPACK CMAKE BUILD_DIR FRONT_RAW VERSION MAKE_ASSETS   (with DISPLAY set)
set -euo pipefail
cpack=$1
cmake=$2
build=$3
front_raw=$4
version=$5
make_assets=$6

start_dir=$PWD
work=$(mktemp -d)
game_pid=
installed=false
stop_game() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    game_pid=
}
cleanup() {
    stop_game
    if $installed; then
        dpkg --purge mollibek >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# --- the package, its control fields and lintian's verdict
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
fi
debs=("$work"/package/mollibek_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no mollibek_*.deb"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = mollibek ] || fail "the package is not named mollibek"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package has no maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
for library_package in libgl1 libglu1-mesa libglut libx11-6 libsdl2-2.0-0; do
    [[ "$depends" == *"$library_package"* ]] ||
        fail "Depends lacks $library_package: $depends"
done

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian finds errors or warnings: $(cat "$work/lintian.log")"
! grep -E '^[EW]: ' "$work/lintian.log" || fail "lintian finds errors or warnings"
echo "The package is lintian-clean."

# --- the unpacked tree: Debian's layout for games
root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr

command=$usr/games/mollibek
[ -x "$command" ] || fail "no launcher usr/games/mollibek"
sh -n "$command" || fail "the launcher is not a valid shell script"
game=$usr/libexec/mollibek/mollibek
[ -x "$game" ] || fail "no game binary usr/libexec/mollibek/mollibek"
[ "$(head -c 4 "$game" | tail -c 3)" = ELF ] || fail "the game binary is not an ELF file"

# check_pictures FOLDER: the game's pictures, as the generator lists them, each of its size.
check_pictures() {
    local list name width height picture size
    list=$("$make_assets" --list) || fail "make_assets --list failed"
    [ -n "$list" ] || fail "make_assets --list gave no pictures"
    while read -r name width height _slots; do
        picture=$1/$name
        [ -f "$picture" ] || fail "picture $picture is missing"
        size=$(stat -c %s "$picture")
        [ "$size" -eq $((width * height * 3)) ] ||
            fail "picture $picture holds $size bytes, not $width x $height x 3"
    done <<<"$list"
}
check_pictures "$usr/share/games/mollibek"

# --- licence and changelog
doc=$usr/share/doc/mollibek
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: Expat' "$doc/copyright" || fail "the copyright file does not name the MIT (Expat) licence"
grep -q '^ THE SOFTWARE IS PROVIDED "AS IS"' "$doc/copyright" || fail "the copyright file lacks the licence's text"
grep -qx 'Files: platform/web/helvetica_bitmaps.cpp' "$doc/copyright" &&
    grep -q '^ PAWEL W. OLSZTA BE LIABLE' "$doc/copyright" ||
    fail "the copyright file does not credit the toolkit's font data under its licence"
[ "$(zcat "$doc/changelog.gz" | head -n 1)" = "mollibek ($version) unstable; urgency=medium" ] ||
    fail "the changelog does not begin with version $version: $(zcat "$doc/changelog.gz" | head -n 1)"
zcat "$doc/CHANGELOG.md.gz" | grep -q "^## \[$version\] - " || fail "CHANGELOG.md.gz has no section for $version"

# --- the manual page: section 6, compressed, of this version, without warnings
manual=$usr/share/man/man6/mollibek.6.gz
[ -f "$manual" ] || fail "no manual page usr/share/man/man6/mollibek.6.gz"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" >"$work/manual.txt" 2>"$work/manual.err" ||
    fail "the manual page does not render: $(cat "$work/manual.err")"
[ ! -s "$work/manual.err" ] || fail "the manual page renders with warnings: $(cat "$work/manual.err")"
for heading in NAME SYNOPSIS DESCRIPTION KEYS GAMEPAD OPTIONS FILES 'EXIT STATUS'; do
    grep -qx "$heading" "$work/manual.txt" || fail "the manual page has no $heading section"
done
grep -q "Mollibek $version" "$work/manual.txt" || fail "the manual page does not give version $version"
grep -q '/usr/share/games/mollibek/\*.raw' "$work/manual.txt" || fail "the manual page does not name the pictures' folder"

# --- desktop entry, AppStream metadata and icons
entry=$usr/share/applications/org.example.mollibek.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
# The menu finds the command and the icon by these names, the dock the window
# by its class.
grep -qx 'Exec=mollibek' "$entry" || fail "the desktop entry does not run mollibek"
grep -qx 'Icon=mollibek' "$entry" || fail "the desktop entry does not show the mollibek icon"
grep -qx 'StartupWMClass=Mollibek' "$entry" || fail "the desktop entry does not name the window's class"

metainfo=$usr/share/metainfo/org.example.mollibek.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "the metainfo does not validate: $(cat "$work/appstream.log")"
! grep -E '^[EW]: ' "$work/appstream.log" || fail "the metainfo draws warnings"
grep -q '<launchable type="desktop-id">org.example.mollibek.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"
grep -q '<binary>mollibek</binary>' "$metainfo" || fail "the metainfo does not provide the mollibek command"
for control in keyboard gamepad; do
    grep -q "<control>$control</control>" "$metainfo" || fail "the metainfo does not say that a $control plays"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

for size in 16 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/mollibek.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] ||
        fail "the ${size}x${size} icon is not a PNG of that size"
done

# --- the launcher's own answers, without a display
help=$(env -u DISPLAY "$command" --help) || fail "mollibek --help does not exit with 0"
for told in 'Usage: mollibek' 'space' 'i or a' 'Gamepad' '-display'; do
    [[ "$help" == *"$told"* ]] || fail "mollibek --help does not tell '$told': $help"
done
[ "$(env -u DISPLAY "$command" --version)" = "mollibek $version" ] || fail "mollibek --version does not say mollibek $version"

# A toolkit option goes on to the toolkit, which answers it with its own
# message and status.
toolkit_status=0
env -u DISPLAY "$command" -display >"$work/toolkit.out" 2>&1 || toolkit_status=$?
[ "$toolkit_status" -eq 1 ] || fail "-display without its value ended with $toolkit_status, not the toolkit's 1"
grep -q 'display parameter must be followed by display name' "$work/toolkit.out" ||
    fail "the toolkit did not answer -display: $(cat "$work/toolkit.out")"

# --- a launcher without the pictures beside it says so and starts nothing
mkdir -p "$work/lonely/games"
cp "$command" "$work/lonely/games/"
if "$work/lonely/games/mollibek" 2>"$work/lonely.err"; then
    fail "the launcher started without its pictures"
fi
grep -q 'pictures are missing.*share/games/mollibek' "$work/lonely.err" ||
    fail "the launcher did not name the missing picture folder: $(cat "$work/lonely.err")"

# --- the plain install under a prefix of one's own keeps the command in bin/
local_prefix=$work/local
"$cmake" --install "$build" --prefix "$local_prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
[ -x "$local_prefix/bin/mollibek" ] || fail "cmake --install put no command in bin/"
[ ! -e "$local_prefix/games" ] || fail "cmake --install made a games/ folder"
check_pictures "$local_prefix/share/mollibek"
[ "$("$local_prefix/bin/mollibek" --version)" = "mollibek $version" ] || fail "the installed command does not give its version"
# The toolkit answers only once the launcher has found the pictures and the game.
env -u DISPLAY "$local_prefix/bin/mollibek" -display >"$work/local.out" 2>&1 || true
grep -q 'display parameter must be followed' "$work/local.out" ||
    fail "the command under the prefix did not start the game: $(cat "$work/local.out")"
echo "The plain install keeps its command in bin/ and finds its pictures."

# --- the game, started from an unrelated folder
region=256x128+128+224
region_pixels=$((256 * 128))
convert -size 512x512 -depth 8 "rgb:$front_raw" -crop "$region" +repage "$work/expected.png"
expected_range=$(convert "$work/expected.png" -format '%[min] %[max]' info:)
[ "$expected_range" != "0 0" ] && [ "$expected_range" != "65535 65535" ] ||
    fail "the centre of front.raw is blank, so it cannot show whether the title picture is drawn"

# title_shows WINDOW: below the blinking prompt, the centre of the window
# shows the title picture pixel for pixel; a picture that was not found
# would come out white.
title_shows() {
    import -window "$1" "png:$work/shot.png" 2>/dev/null || return 1
    [ "$(identify -format '%wx%h' "$work/shot.png")" = 512x512 ] || return 1
    convert "$work/shot.png" -crop "$region" +repage "$work/seen.png"
    seen_range=$(convert "$work/seen.png" -format '%[min] %[max]' info:)
    different=$(compare -metric AE -fuzz 10% "$work/expected.png" "$work/seen.png" null: 2>&1) || true
    [ "$seen_range" != "0 0" ] && [ "$seen_range" != "65535 65535" ] &&
        [ "${different%% *}" -lt $((region_pixels / 50)) ]
}

# play COMMAND: starts COMMAND in a folder of its own, with the display given
# only as an argument, so the window shows only if the launcher passes it on;
# waits for the title picture, then checks the window's class and icon.
play() {
    local launcher=$1 window
    mkdir -p "$work/elsewhere"
    (cd "$work/elsewhere" && exec env -u DISPLAY "$launcher" -display "$DISPLAY") >"$work/game.log" 2>&1 &
    game_pid=$!

    local deadline=$((SECONDS + 20))
    until window=$(xdotool search --name '^Mollibek$' | head -n 1) && [ -n "$window" ]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed: $(cat "$work/game.log")"
        [ "$SECONDS" -lt "$deadline" ] || fail "no window titled Mollibek within 20 s"
        sleep 0.2
    done

    deadline=$((SECONDS + 20))
    until title_shows "$window"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended on the title screen: $(cat "$work/game.log")"
        if [ "$SECONDS" -ge "$deadline" ]; then
            cp "$work/shot.png" "$start_dir/title_screenshot.png" 2>/dev/null || true
            fail "the title picture did not show: ${different:-?} of $region_pixels centre pixels differ from front.raw (range ${seen_range:-?}); screenshot in $start_dir/title_screenshot.png"
        fi
        sleep 0.2
    done

    # The class the desktop entry names, and the icon at several sizes.
    [ "$(xprop -id "$window" WM_CLASS)" = 'WM_CLASS(STRING) = "mollibek", "Mollibek"' ] ||
        fail "the window's class is not (mollibek, Mollibek): $(xprop -id "$window" WM_CLASS)"
    xprop -id "$window" _NET_WM_ICON >"$work/icon.txt"
    for size in 16 32 48; do
        grep -q "Icon ($size x $size)" "$work/icon.txt" || fail "the window carries no $size x $size icon"
    done
    stop_game
}

play "$command"
echo "The unpacked package's mollibek command shows the title picture in a window with its class and icon."

# --- installed for real, started, and removed leaving nothing behind
if [ -z "${CI:-}" ]; then
    echo "CI is not set: the package is not installed on this machine."
    exit 0
fi
if dpkg-query -W mollibek >/dev/null 2>&1; then
    fail "mollibek is installed on this machine already; the test does not touch an installed copy"
fi
# The folders that the package would make, so that their removal shows.
dpkg-deb -c "$deb" | awk '{ sub("^\\./", "/", $6); print $6 }' | sed 's|/$||' | grep -v '^$' >"$work/paths"
while read -r path; do
    [ -e "$path" ] || echo "$path"
done <"$work/paths" >"$work/new_paths"

installed=true
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg could not install the package: $(cat "$work/dpkg.log")"
[ "$(PATH="/usr/games:$PATH" mollibek --version)" = "mollibek $version" ] || fail "the installed mollibek does not give its version"
play /usr/games/mollibek
echo "The installed mollibek command shows the title picture."

dpkg --purge mollibek >"$work/dpkg.log" 2>&1 || fail "dpkg could not remove the package: $(cat "$work/dpkg.log")"
installed=false
! dpkg-query -W mollibek >/dev/null 2>&1 || fail "dpkg still knows the package after its removal"
while read -r path; do
    [ ! -e "$path" ] || fail "the removal left $path behind"
done <"$work/new_paths"
echo "Installed, started and removed again, leaving nothing behind."
