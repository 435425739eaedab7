#!/usr/bin/env bash
# scripts/check-layers on a copy of the sources: the copy as it is passes, and each fault
# planted in it fails the check with a message that names it. Usage: check-layers.sh <source dir>
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/scripts" "$source_dir/src" "$work/"
[ -d "$source_dir/widget" ] && cp -r "$source_dir/widget" "$work/"
cp "$work/scripts/check-layers" "$work/check-layers.original"
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the check on the copy: it must fail, and say `expected`.
expect_failure() {
  local fault=$1 expected=$2 out
  if out=$("$work/scripts/check-layers" 2>&1); then
    fail "$fault: the check passed"
  elif ! grep -qF -- "$expected" <<<"$out"; then
    fail "$fault: the check failed without saying \"$expected\":"$'\n'"$out"
  else
    echo "ok: $fault"
  fi
}

# Plants `code` as a new file of the copy, runs the check, and takes the file away again.
planted() {
  local fault=$1 file=$2 code=$3 expected=$4
  printf '%s\n' "$code" >"$work/$file"
  expect_failure "$fault" "$expected"
  rm "$work/$file"
}

if ! out=$("$work/scripts/check-layers" 2>&1); then
  echo "FAIL: the sources as they are do not pass:"
  echo "$out"
  exit 1
fi

planted "an include of the window in angle brackets in core" src/core/Planted.h \
  '#include <window/ContentView.h>' 'src/core/Planted.h:1: core includes window/ContentView.h (window)'
planted "an include of the window by a relative path in core" src/core/Planted.cpp \
  '#include "../window/ContentView.h"' 'src/core/Planted.cpp:1: core includes ../window/ContentView.h (window)'
planted "a relative path that climbs out of core and back" src/core/Planted.cpp \
  '#include "core/../window/ContentView.h"' 'core includes core/../window/ContentView.h (window)'
planted "::kill in core" src/core/Planted.cpp \
  'void stop(int pid) { ::kill(pid, 15); }' 'src/core/Planted.cpp:1:void stop(int pid) { ::kill(pid, 15); }'
planted "std::system in core" src/core/Planted.cpp \
  'int run() { return std::system("true"); }' 'src/core/Planted.cpp:1:int run() { return std::system("true"); }'
planted "<signal.h> in the widget" widget/Planted.cpp \
  '#include <signal.h>' 'widget/Planted.cpp:1:#include <signal.h>'
planted "<csignal> in a subsystem" src/optimizer/Planted.cpp \
  '#include <csignal>' 'src/optimizer/Planted.cpp:1:#include <csignal>'
planted "QFile in core" src/core/Planted.cpp \
  'bool there() { return QFile::exists(QStringLiteral("/x")); }' 'src/core/Planted.cpp:1:bool there()'
planted "QDirIterator in a view" src/monitor/ui/Planted.cpp \
  'void walk() { QDirIterator it(QStringLiteral("/")); }' 'src/monitor/ui/Planted.cpp:1:void walk()'
planted "QStorageInfo in the widget" widget/Planted.cpp \
  'qint64 free() { return QStorageInfo::root().bytesFree(); }' 'widget/Planted.cpp:1:qint64 free()'
planted "QFileInfo asked about the disk in an allowed folder's other file" src/engine/Planted.cpp \
  'bool folder(const QString& p) { return QFileInfo(p).isDir(); }' 'src/engine/Planted.cpp:1:bool folder'

# The same words where they reach no file or are no code pass.
printf '%s\n' '// ::kill(pid, 15) and std::system("x") are for the platform' \
  'QString name(const QString& p) { return QFileInfo(p).fileName() + QFile::decodeName("a") + QDir::cleanPath(p); }' \
  >"$work/src/core/Planted.cpp"
if ! out=$("$work/scripts/check-layers" 2>&1); then fail "comments and names alone were taken for faults:"$'\n'"$out"; else echo "ok: comments and names alone pass"; fi
rm "$work/src/core/Planted.cpp"

# The table out of order: the kit listed after the views that use it.
kit=$(grep -E '^kit:' "$work/check-layers.original")
grep -vE '^kit:' "$work/check-layers.original" | awk -v row="$kit" '{ print } /^widget:/ { print row }' >"$work/scripts/check-layers"
expect_failure "the kit listed below the views that use it" "table: engine/ui uses kit, which is not listed above it"
# A folder that uses one listed nowhere.
sed -E 's/^(duplicates:[[:space:]]+)/\1nowhere /' "$work/check-layers.original" >"$work/scripts/check-layers"
expect_failure "a folder that uses one not in the table" "table: duplicates uses nowhere, which is not listed above it"
cp "$work/check-layers.original" "$work/scripts/check-layers"

[ "$failures" -eq 0 ]
