#!/usr/bin/env bash
# The throwaway PostgreSQL server of a test run: `start DIR` makes a cluster in DIR that listens
# only on a Unix socket inside DIR (no TCP port) and holds the database `palvik`, owned by the
# ordinary role `palvik`; `stop DIR` stops it and removes DIR. initdb refuses root, so under root
# (CI) the server runs as Debian's unprivileged `postgres` user. The role `palvik_lukk` may log in
# and is given rights by the tests that need a role that may only read; `palvik_parool` must give
# its password "Kala&Co" (every other role is trusted on the socket).
#
# Without the server programs, `start` fails under CI (CI=true) and elsewhere only warns: the
# server runs of the tests then report themselves skipped.
set -euo pipefail

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
action=$1
dir=$2

bindir=""
for d in /usr/lib/postgresql/*/bin; do
    [ -x "$d/initdb" ] && bindir=$d
done
if [ -z "$bindir" ]; then
    [ "$action" = stop ] && { rm -rf "$dir"; exit 0; }
    echo "*** PostgreSQL server programs not found (Debian package postgresql): ***" >&2
    echo "*** the tests will not run on the server engine. ***" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 0
fi

as_server() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

stop() {
    if [ -f "$dir/data/postmaster.pid" ]; then
        as_server "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
}

case "$action" in
start)
    stop
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
    as_server "$bindir/initdb" -D "$dir/data" -U palvik_admin --auth=trust -E UTF8 \
        --locale=C.UTF-8 --no-sync >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log" >&2; exit 1; }
    { echo "local all palvik_parool scram-sha-256"; cat "$dir/data/pg_hba.conf"; } \
        >"$dir/pg_hba.conf" && as_server cp "$dir/pg_hba.conf" "$dir/data/pg_hba.conf"
    # Nothing here needs to survive a crash: no fsync, no full-page writes.
    if ! as_server "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-c listen_addresses='' -k $dir -c fsync=off -c synchronous_commit=off \
            -c full_page_writes=off -c max_connections=200" start >/dev/null; then
        cat "$dir/server.log" >&2
        exit 1
    fi
    "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir" -U palvik_admin -d postgres <<'SQL'
CREATE ROLE palvik LOGIN;
CREATE ROLE palvik_lukk LOGIN;
CREATE ROLE palvik_parool LOGIN PASSWORD 'Kala&Co';
CREATE DATABASE palvik OWNER palvik;
SQL
    echo "PostgreSQL test server on $dir"
    ;;
stop)
    stop
    ;;
*)
    usage
    ;;
esac
