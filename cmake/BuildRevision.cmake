# Writes OUT (a header) with the build's version and the source revision it was built from, and
# rewrites it only when either changed, so that a new commit recompiles one file. Run at every
# build by the target marvolt_revision (CMakeLists.txt).
#   cmake -DSOURCE_DIR=... -DVERSION=... -DOUT=... -P BuildRevision.cmake
execute_process(
  COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
  OUTPUT_VARIABLE revision
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE failed
  ERROR_QUIET)
if(failed OR revision STREQUAL "")
  set(revision "unknown")
endif()
set(text "// Written by cmake/BuildRevision.cmake at build time.\n#pragma once\n#define MARVOLT_BUILD_VERSION \"${VERSION}\"\n#define MARVOLT_BUILD_REVISION \"${revision}\"\n")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
