#!/usr/bin/env bash
# Stops the throw-away PostgreSQL clusters that tests left behind (a test
# that aborted or was killed) and removes their folders. A cluster whose test
# is still running is left alone: its folder names the test's process id.
set -u
tmp=${TMPDIR:-/tmp}
now=$(date +%s)
for dir in "$tmp"/quintara-pg-*; do
    [ -d "$dir" ] || continue
    owner=$(cat "$dir/owner" 2>/dev/null || true)
    if [ -n "$owner" ]; then
        kill -0 "$owner" 2>/dev/null && continue
    elif [ $((now - $(stat -c %Y "$dir"))) -lt 3600 ]; then
        continue  # made by an older test without an owner file: only once it is stale
    fi
    pid=$(head -n 1 "$dir/data/postmaster.pid" 2>/dev/null || true)
    if [ -n "$pid" ] && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "$dir/data"; then
        echo "stopping the postmaster $pid left in $dir"
        kill -QUIT "$pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.2
        done
        kill -KILL "$pid" 2>/dev/null
    fi
    echo "removing $dir"
    rm -rf "$dir"
done
exit 0
