#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Palvik, Valuuta and Calc need.
# Idempotent: does nothing when everything is already there.
set -euo pipefail

# shared-mime-info, desktop-file-utils: the register file type and the shortcuts the first-run
# setup gives the desktop (and the tests that validate them).
# libqt6opengl6-dev: Qt Charts needs Qt's OpenGL module at configure time, and Debian's
# qt6-charts-dev does not pull it in. libzint-dev: the labels' barcodes; zbar-tools: their tests
# read the printed codes back with zbarimg. postgresql: the throwaway server of the test run (and
# of a shared register); libpq-dev: the server engine's client library.
# qt6-translations-l10n: Qt's own dialogs in English and Russian (the project translates them into
# Estonian itself).
# dpkg-dev, file: `make deb` (CPack finds the programs with file, their dependencies with
# dpkg-shlibdeps); lintian, appstream: the package's check (desktop-file-utils validates its
# entries).
PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n
    qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev libqt6svg6
    libsqlite3-dev sqlite3 libicu-dev
    postgresql libpq-dev
    libgtest-dev libgmock-dev googletest
    poppler-utils xvfb xauth
    shared-mime-info desktop-file-utils
    libzint-dev zbar-tools
    dpkg-dev file lintian appstream
    fonts-dejavu-core fonts-liberation
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
