#!/bin/sh
# Runs the small-disk cases of the records tests on a real full disk: a 1 MB tmpfs
# mounted in a mount namespace of this process alone, so nothing outside sees it and
# no root rights are needed where user namespaces are allowed. Where the machine
# allows neither, the test is skipped (exit 77).
binary="$1"
mount_point=$(mktemp -d) || exit 77
trap 'rmdir "$mount_point" 2>/dev/null' EXIT
run() {
    "$@" sh -c 'mount -t tmpfs -o size=1m tmpfs "$1" || exit 77; KEL_SMALL_DISK="$1/disk" "$2" --gtest_filter="SmallDiskTest.*"' \
        small_disk "$mount_point" "$binary"
}
if unshare -r -m true 2>/dev/null; then
    run unshare -r -m
elif unshare -m true 2>/dev/null; then
    run unshare -m
else
    echo "no mount namespace here: skipped"
    exit 77
fi
