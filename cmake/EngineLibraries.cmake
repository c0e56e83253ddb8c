# One static library per folder of engine/: marvolt_engine_<folder>. The table gives each folder
# the folders it builds on; a folder not in the table builds on the runtime and the data layer.
# marvolt_engine links them all.
set(ENGINE_LAYERS
  "log:"
  "cli:"
  "math:log"
  "runtime:log,math"
  "storage:log"
  "services:log,storage"
  "data:runtime,storage"
  "net:log,math"
  "netsync:runtime,data,net,anim"
  "input:runtime"
  "physics:runtime,data,graphics"
  "anim:runtime,data"
  "camera:runtime,data,physics"
  "ui:runtime,data,input"
  "audio:runtime,data,storage"
  "video:runtime,data"
)
set(ENGINE_EXTERNAL_log fmt::fmt)
set(ENGINE_EXTERNAL_storage nlohmann_json::nlohmann_json Threads::Threads)
set(ENGINE_EXTERNAL_data nlohmann_json::nlohmann_json)
set(ENGINE_EXTERNAL_services PkgConfig::SODIUM)
set(ENGINE_EXTERNAL_net CURL::libcurl PkgConfig::ENET nlohmann_json::nlohmann_json)

add_library(marvolt_engine INTERFACE)
file(GLOB ENGINE_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/engine/*)
foreach(dir IN LISTS ENGINE_DIRS)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(folder ${dir} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    continue()
  endif()
  set(lib marvolt_engine_${folder})
  add_library(${lib} STATIC ${sources})
  target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC fmt::fmt nlohmann_json::nlohmann_json ${ENGINE_EXTERNAL_${folder}})
  set(deps "runtime;data")  # the default for a folder not in the table
  foreach(entry IN LISTS ENGINE_LAYERS)
    string(FIND "${entry}" ":" colon)
    string(SUBSTRING "${entry}" 0 ${colon} name)
    if(name STREQUAL folder)
      math(EXPR start "${colon} + 1")
      string(SUBSTRING "${entry}" ${start} -1 deps)
      string(REPLACE "," ";" deps "${deps}")
    endif()
  endforeach()
  list(APPEND ENGINE_LIBS ${lib})
  set(ENGINE_DEPS_${folder} ${deps})
endforeach()
# The one place that knows the version the executables print.
target_compile_definitions(marvolt_engine_cli PRIVATE MARVOLT_VERSION="${PROJECT_VERSION}")
# Links are made once every library exists (a folder may build on one globbed after it).
foreach(lib IN LISTS ENGINE_LIBS)
  string(REPLACE "marvolt_engine_" "" folder ${lib})
  foreach(dep IN LISTS ENGINE_DEPS_${folder})
    if(TARGET marvolt_engine_${dep} AND NOT dep STREQUAL folder)
      target_link_libraries(${lib} PUBLIC marvolt_engine_${dep})
    endif()
  endforeach()
  target_link_libraries(marvolt_engine INTERFACE ${lib})
endforeach()
