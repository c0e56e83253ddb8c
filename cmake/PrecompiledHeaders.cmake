# Parsing the library headers nearly every file includes (the standard library, nlohmann/json,
# fmt, and GoogleTest in the tests) is about half of what compiling one of our files costs. They
# are parsed once per set of compile flags instead, into a precompiled header.
#
# GCC and clang take a precompiled header only where every macro matches the one it was made
# with, so a header is shared by the targets built with the same flags: the first library (or
# else executable) of each such set makes it, the others reuse it. A target's flags are those of
# the targets it links (their usage requirements) and its own.
# The release build uses it too (half of what a file costs there is parsing these headers);
# it is built at -O2, where GCC 12 judges inlined string copies the same with the header
# precompiled or not (at -O3 it reports a false -Warray-bounds in several files with it).
option(MARVOLT_PCH "Precompile the common library headers" ON)

set(MARVOLT_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h> <nlohmann/json.hpp>)
set(MARVOLT_TEST_PCH_HEADERS ${MARVOLT_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Every target `target` links, directly or through others, into `out`.
function(marvolt_linked_targets target out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(deps ${current} ${property})
      foreach(dep IN LISTS deps)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
        if(TARGET ${dep} AND NOT dep IN_LIST seen)
          list(APPEND seen ${dep})
          list(APPEND queue ${dep})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# A text that is the same for two targets exactly when they compile with the same macros and
# options (the include folders do not matter: the shared headers are all system headers).
function(marvolt_compile_flags_key target out)
  marvolt_linked_targets(${target} linked)
  set(key)
  foreach(kind DEFINITIONS OPTIONS)
    get_target_property(value ${target} COMPILE_${kind})
    if(value)
      list(APPEND key "${kind}=${value}")
    endif()
    foreach(dep IN LISTS linked)
      get_target_property(value ${dep} INTERFACE_COMPILE_${kind})
      if(value)
        list(APPEND key "${kind}=${value}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES key)
  list(SORT key)
  string(MD5 key "${key}")
  set(${out} ${key} PARENT_SCOPE)
endfunction()

# Gives every C++ library and executable under `dir` (its subfolders too) a precompiled header.
function(marvolt_precompile_headers dir)
  if(NOT MARVOLT_PCH)
    return()
  endif()
  set(dirs ${dir})
  set(targets)
  while(dirs)
    list(POP_FRONT dirs current)
    get_property(found DIRECTORY ${current} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${found})
    get_property(subdirs DIRECTORY ${current} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
  endwhile()
  # Libraries first, so that a library, built early, makes each shared header.
  foreach(wanted STATIC_LIBRARY EXECUTABLE)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL wanted)
        continue()
      endif()
      marvolt_compile_flags_key(${target} key)
      if(DEFINED owner_${key})
        target_precompile_headers(${target} REUSE_FROM ${owner_${key}})
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      list(LENGTH sources count)
      if(type STREQUAL "EXECUTABLE" AND count LESS 2)
        continue()  # a header of its own would cost more than it saves
      endif()
      set(owner_${key} ${target})
      marvolt_linked_targets(${target} linked)
      if(GTest::gtest IN_LIST linked)
        target_precompile_headers(${target} PRIVATE ${MARVOLT_TEST_PCH_HEADERS})
      else()
        target_precompile_headers(${target} PRIVATE ${MARVOLT_PCH_HEADERS})
      endif()
    endforeach()
  endforeach()
endfunction()
