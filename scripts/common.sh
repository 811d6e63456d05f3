# shellcheck shell=bash disable=SC2034 # Its variables are for the scripts that source it.
# What the scripts share. Sourcing this moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# What it takes to build the game and to run it under Wine.
game_packages=(
    cmake ninja-build g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix librsvg2-bin icoutils
    wine wine64 fonts-wine fonts-liberation2 x11-utils
    # Without it a launch fails now and then: Linux may put the heap where Wine needs a page.
    wine64-preloader
)
# What it takes, besides, to play it on a virtual screen.
window_test_packages=(googletest xvfb openbox)

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [CONFIGURE_OPTION...]
build() {
    cmake --preset "$@"
    cmake --build --preset "$1"
}

stop_wine() {
    wineserver --kill || true # It fails when nothing runs.
    wineserver --wait
}

# Points Wine at a prefix of this project's own, made on first use, and stops Wine when the script
# ends. Each use has its own prefix, so that tests never disturb a game that is open.
use_wine_prefix() {
    export WINEPREFIX=$PWD/build/wine-$1 WINEARCH=win64 WINEDEBUG=-all
    # No offers to download add-ons, and no entries in the user's menus.
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
    trap stop_wine EXIT
    trap 'exit 130' INT TERM
    if [[ ! -e $WINEPREFIX/ready ]]; then
        wine wineboot --init
        # The two fonts have the same metrics.
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
            /v 'Times New Roman' /d 'Liberation Serif' /f >/dev/null
        # The title bar as Windows draws it: a window manager's would add buttons of its own.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
        # The cross of its close box is a letter of this font, which Wine does not find by itself.
        ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        wineserver --wait
        touch "$WINEPREFIX/ready"
    fi
}
