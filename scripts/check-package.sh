#!/usr/bin/env bash
# Checks the Debian package as its users get it: lintian without errors, its file list as
# expected (packaging/files.txt), valid desktop entries and software-centre data, and the programs
# run from the package's files unpacked into a folder that cannot be written.
#   scripts/check-package.sh build/palvik_1.0.0_amd64.deb
set -euo pipefail
deb=$(readlink -f "${1:?Kasutus: check-package.sh PAKETT.deb}")
here=$(cd "$(dirname "$0")/.." && pwd)
golden=$here/packaging/files.txt
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
version=$(dpkg-deb -f "$deb" Version)

echo "== lintian"
# lintian fails on errors (and when it cannot run); warnings and notes are shown.
if ! lintian --display-info --tag-display-limit 0 "$deb"; then
    echo "check-package: lintian reports errors" >&2
    exit 1
fi

echo "== file list"
# Mode, owner, path and link target: sizes and dates change with every build.
dpkg-deb -c "$deb" | awk '{ line = $1 " " $2 " " $6; for (i = 7; i <= NF; i++) line = line " " $i; print line }' \
    > "$work/files.txt"
if ! diff -u "$golden" "$work/files.txt"; then
    echo "check-package: the file list differs from $golden; when the change is meant:" >&2
    echo "  dpkg-deb -c $deb | awk '{ line = \$1 \" \" \$2 \" \" \$6; for (i = 7; i <= NF; i++) line = line \" \" \$i; print line }' > packaging/files.txt" >&2
    exit 1
fi

root=$work/root
dpkg-deb -x "$deb" "$root"

echo "== desktop entries and AppStream data"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

echo "== the programs from a read-only copy of the package"
chmod -R a-w "$root"
find "$root" -printf '%M %s %T@ %p\n' | sort > "$work/before.txt"
mkdir -p "$work/home" "$work/registers" "$work/run"
chmod 700 "$work/run"
export ROOT=$root REGISTERS=$work/registers VERSION=$version
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME= XDG_CONFIG_HOME=
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
programs() {
    set -euo pipefail
    for launcher in palvik:Palvik palvik-valuuta:Valuuta palvik-calc:Calc \
        palvik-copy:palvik-copy palvik-demo:palvik-demo palvik-import:palvik-import; do
        said=$("$ROOT/usr/bin/${launcher%%:*}" --version)
        echo "${launcher%%:*} --version: $said"
        [ "$said" = "${launcher#*:} $VERSION" ]
    done
    "$ROOT/usr/bin/palvik-demo" "$REGISTERS/demo.kvx" --assets 60
    "$ROOT/usr/bin/palvik" --quit-after-open "$REGISTERS/demo.kvx"
    echo "palvik --quit-after-open demo.kvx: opened"
    "$ROOT/usr/bin/palvik-copy" "$REGISTERS/demo.kvx" "$REGISTERS/copy.kvx"
    printf '"Klass";"Tootja";"Inventari number";"Asukoht"\r\n"Arvuti";"Dell";"INV-PAKETT-1";"Ladu > Riiul 2"\r\n' \
        > "$REGISTERS/uued.csv"
    "$ROOT/usr/bin/palvik-import" "$REGISTERS/copy.kvx" "$REGISTERS/uued.csv"
    "$ROOT/usr/bin/palvik" --quit-after-open "$REGISTERS/copy.kvx"
    echo "palvik --quit-after-open copy.kvx: opened"
    # The settings went where a packaged install keeps them.
    ls "$HOME/.local/share/Palvik/"Seaded-*.ini
    # The shell's extension loads from the package.
    said=$(sqlite3 "$REGISTERS/demo.kvx" ".load $ROOT/usr/lib/palvik/sqlite/palvik_sqlite" \
        "SELECT Mid('Palvik', 2, 3) || ' ' || Format(1250 / 100.0, '0.00');")
    echo "sqlite3 .load palvik_sqlite: $said"
    [ "$said" = "alv 12,50" ]
}
export -f programs
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    # Root writes through any mode bits: a read-only mount stops it for real.
    unshare -m bash -c 'mount --bind "$ROOT" "$ROOT" && mount -o remount,bind,ro "$ROOT" && programs'
else
    bash -c programs
fi
find "$root" -printf '%M %s %T@ %p\n' | sort > "$work/after.txt"
if ! diff -u "$work/before.txt" "$work/after.txt"; then
    echo "check-package: the programs changed the package's files" >&2
    exit 1
fi
echo "check-package: $(basename "$deb") passed"
