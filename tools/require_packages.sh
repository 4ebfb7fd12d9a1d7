#!/bin/sh
# Makes sure of what the named Debian packages provide. On Debian it installs the missing ones;
# elsewhere, or without the right to install, it names them and fails.
set -eu

has_header() {
  echo "#include <$1>" | "${CXX:-c++}" -std=c++20 -x c++ -E -
}

is_present() {
  case $1 in
    g++) command -v "${CXX:-c++}" ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    libgmock-dev) has_header gmock/gmock.h ;;
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    libclang-rt-dev) ls "$(clang++ -print-runtime-dir)"/libclang_rt.asan* ;;
    *) command -v "$1" ;;
  esac >/dev/null 2>&1
}

missing=
for package in "$@"; do
  is_present "$package" || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

if ! command -v apt-get >/dev/null; then
  echo "Please install your system's equivalent of these Debian packages:$missing" >&2
  exit 1
fi

echo "These Debian packages are missing:$missing" >&2
# The standard input may hold answers for the program that is about to run.
exec </dev/null
as_root=
if [ "$(id -u)" -ne 0 ]; then
  as_root=sudo
  if ! command -v sudo >/dev/null || ! sudo true; then
    echo "Installing them needs root or sudo. Ask an administrator to run:" >&2
    echo "  apt-get update && apt-get install$missing" >&2
    exit 1
  fi
fi

echo "Installing them." >&2
$as_root apt-get update
# shellcheck disable=SC2086 # one word a package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
