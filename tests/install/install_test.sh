#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installed tree
# elsewhere (it must not depend on where it was installed), and checks it
# from there: the files installed, the programs running from their installed
# folder, and a host program built against the installed tree alone, once
# with find_package and once with pkg-config, extracting a composed file.
#   install_test.sh BUILD_DIR WORK_DIR CXX BINDIR LIBDIR INCLUDEDIR DATADIR [HOST_FLAGS]
# BINDIR ... DATADIR are the install folders relative to the prefix;
# HOST_FLAGS are compiler flags a host needs (the sanitizers of a sanitized
# build).
set -euo pipefail
build=$1 work=$2 cxx=$3 bindir=$4 libdir=$5 includedir=$6 datadir=$7 host_flags=${8:-}
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/staging" >/dev/null
prefix="$work/prefix"
mv "$work/staging" "$prefix"

# Exactly the library, its header, package files and data, and the four
# programs: no tests, benchmarks or fuzzers.
expected=$(sort <<LIST
$bindir/LumasetManager
$bindir/aafcompose
$bindir/aafdump
$bindir/lumaset-extract
$includedir/LumasetPublisher.h
$libdir/cmake/LumasetPublisher/LumasetPublisherConfig.cmake
$libdir/cmake/LumasetPublisher/LumasetPublisherConfigVersion.cmake
$libdir/cmake/LumasetPublisher/LumasetPublisherTargets-BUILDTYPE.cmake
$libdir/cmake/LumasetPublisher/LumasetPublisherTargets.cmake
$libdir/libLumasetPublisher.so
$libdir/libLumasetPublisher.so.1
$libdir/libLumasetPublisher.so.1.0.0
$libdir/libaafcoapi.so
$libdir/pkgconfig/lumaset-publisher.pc
$datadir/lumaset/dtd/tavro_1_0.dtd
LIST
)
installed=$(cd "$prefix" && find . ! -type d | sed -e 's|^\./||' -e 's/Targets-[a-z]*\.cmake$/Targets-BUILDTYPE.cmake/' | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed") || true)"
soname=$(readelf -d "$prefix/$libdir/libLumasetPublisher.so.1.0.0" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = libLumasetPublisher.so.1 ] || fail "SONAME is '$soname'"

# The programs find their libraries from the moved prefix.
aaf="$work/composed.aaf"
other="$work/not-aaf.txt"
echo "not an AAF file" >"$other"
"$prefix/$bindir/aafcompose" --generate tracks=1,clips=2,mastermobs=1,markers=1 "$aaf" >/dev/null
check=$("$prefix/$bindir/lumaset-extract" --check "$aaf") || fail "lumaset-extract --check: $check"
[ "$check" = 0x00000000 ] || fail "lumaset-extract --check printed '$check'"
dump=$("$prefix/$bindir/aafdump" "$aaf") || fail "aafdump failed"
grep -q '"Header"' <<<"$dump" || fail "aafdump printed no Header"
manager=$(LUMASET_REGISTRY="$work/no-registry.reg" "$prefix/$bindir/LumasetManager" 2>&1) ||
  fail "LumasetManager without a registry: $manager"

# Runs HOST (in FOLDER) on the composed file; checks what it answers, the
# document and the log; DOCUMENT is left for the caller's further checks.
run_host() {
  local host=$1 folder=$2 name=$3
  document="$work/$name.xml"
  local log="$work/$name.log"
  local libraries
  libraries=$(ldd "$host")
  grep -q "libLumasetPublisher.so.1 => $prefix/$libdir/" <<<"$libraries" ||
    fail "$name does not use the installed publisher: $libraries"
  local answers
  answers=$(cd "$folder" && "$host" "$aaf" "$other" "$document" "$log") || fail "$name exited with $?"
  [ "$answers" = "isAAFFile(AAF file): 0x00000000
isAAFFile(other file): 0x8012001d
ExtractAAFtoXML: true" ] || fail "$name answered:
$answers"
  grep -q "successfully created" "$log" || fail "$name's log: $(cat "$log")"
  text=$(iconv -f UTF-16 -t UTF-8 "$document")
  grep -q '^</InteractiveTimeline>$' <<<"$text" || fail "$name's document is incomplete"
  grep -q '<enhancementclip' <<<"$text" || fail "$name's document holds no enhancement"
}

# find_package, run where the library finds the DTD (dtd/ below the current
# directory): the document carries the DTD and is valid.
cmake -S "$here/host" -B "$work/host-cmake" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_CXX_FLAGS="$host_flags" >/dev/null
cmake --build "$work/host-cmake" >/dev/null
run_host "$work/host-cmake/lumaset-host" "$prefix/$datadir/lumaset" find-package
grep -q '<!DOCTYPE InteractiveTimeline\[' <<<"$text" || fail "the DTD is not in the document"
xmllint --noout --valid "$document" || fail "the document is not valid"

# pkg-config and a plain compiler command, run where there is no dtd/: the
# document refers to the DTD by name and is valid beside a copy of it.
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
# shellcheck disable=SC2046,SC2086
"$cxx" $host_flags -Wall -Wextra -Wpedantic -Werror $(pkg-config --cflags lumaset-publisher) \
  "$here/host/host.cpp" -o "$work/host-pkg-config" $(pkg-config --libs lumaset-publisher) \
  -Wl,-rpath,"$(pkg-config --variable=libdir lumaset-publisher)"
run_host "$work/host-pkg-config" "$work" pkg-config
grep -q '<!DOCTYPE InteractiveTimeline SYSTEM "tavro_1_0.dtd">' <<<"$text" || fail "the DTD is not named"
cp "$(pkg-config --variable=dtddir lumaset-publisher)/tavro_1_0.dtd" "$work/"
xmllint --noout --valid "$document" || fail "the document is not valid"

echo "installed tree at $prefix works"
