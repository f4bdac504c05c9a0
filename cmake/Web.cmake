# The browser build: the same engine, game and scenes through emscripten, with no ports. SDL,
# libcurl and SQLite have no place here: the web backend draws on a canvas, fetches through the
# browser and keeps the store in its storage. Configure with
#   emcmake cmake -S . -B build-web -G Ninja -DNUMBERS_WEB=ON
# (scripts/web.sh does it).
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "NUMBERS_WEB builds with emscripten: configure through emcmake")
endif()

# Header-only libraries come from the host's Debian packages; only their folders are shared, so
# none of the host's C library headers can shadow emscripten's.
set(NUMBERS_WEB_SYSINC ${CMAKE_BINARY_DIR}/sysinc)
file(MAKE_DIRECTORY ${NUMBERS_WEB_SYSINC})
foreach(dir nlohmann CLI)
  if(NOT EXISTS ${NUMBERS_WEB_SYSINC}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${NUMBERS_WEB_SYSINC}/${dir} SYMBOLIC)
  endif()
endforeach()
# Its libc++ has no <coroutine> yet; this one forwards to the compatibility header.
set(NUMBERS_WEB_SHIM ${CMAKE_BINARY_DIR}/shim)
file(WRITE ${NUMBERS_WEB_SHIM}/coroutine "#pragma once\n#include \"engine/WebCompat.h\"\n")

add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -include ${PROJECT_SOURCE_DIR}/src/engine/WebCompat.h)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${NUMBERS_WEB_SHIM} ${NUMBERS_WEB_SYSINC})
add_compile_definitions(NUMBERS_WEB=1)

function(numbers_web_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(pattern ${ARGN})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  numbers_strict(${name})
  numbers_precompile(${name})
endfunction()

# What only the desktop has: SQLite's store file, libcurl, SDL and the desktop's own launch.
numbers_web_layer(engine src/engine "/io/Sqlite" "/io/KeyValueStoreFile\\.cpp$")
numbers_web_layer(backends src/backends "/backends/sdl/" "/CurlHttpClient\\.cpp$")
target_link_libraries(backends PUBLIC engine)
numbers_web_layer(libs src/libs)
target_link_libraries(libs PUBLIC engine)
numbers_web_layer(game src/game)
target_link_libraries(game PUBLIC libs engine)
numbers_web_layer(scenes src/scenes)
target_link_libraries(scenes PUBLIC game)
numbers_web_layer(app src/app "/main\\.cpp$" "/Desktop[A-Za-z]*\\.cpp$" "/bot/")
target_link_libraries(app PUBLIC scenes backends)
target_compile_definitions(app PRIVATE NUMBERS_ASSETS_DIR="/assets" NUMBERS_VERSION="${PROJECT_VERSION}")

add_executable(numbers_web src/app/web/WebMain.cpp)
target_link_libraries(numbers_web PRIVATE app)
numbers_strict(numbers_web)
set(NUMBERS_WEB_PAGE ${PROJECT_SOURCE_DIR}/web)
# The data the game reads as files (texts, designs, settings) is packed beside the wasm; the
# sprites and the font are plain files of the page that the browser draws itself.
target_link_options(numbers_web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createNumbers -sENVIRONMENT=web,worker
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sFETCH=1
  "-sEXPORTED_FUNCTIONS=['_main','_numbers_command','_numbers_frame','_numbers_visibility','_numbers_focus','_numbers_pointer','_numbers_scroll','_numbers_key','_numbers_redraw','_numbers_resize','_numbers_width','_numbers_quit','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','addRunDependency','removeRunDependency']"
  -lidbfs.js
  "SHELL:--preload-file ${NUMBERS_ASSETS_DIR}/Resources@/assets/Resources"
  "SHELL:--preload-file ${NUMBERS_ASSETS_DIR}/StreamingAssets@/assets/StreamingAssets"
  "SHELL:--preload-file ${NUMBERS_ASSETS_DIR}/config@/assets/config"
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/src/backends/web/numbers_web.js")
set_target_properties(numbers_web PROPERTIES OUTPUT_NAME game SUFFIX ".js" LINK_DEPENDS
                      ${PROJECT_SOURCE_DIR}/src/backends/web/numbers_web.js)

# The sprites' names, so the page loads them all at its start and keeps them for offline play.
file(GLOB NUMBERS_WEB_SPRITES RELATIVE ${NUMBERS_ASSETS_DIR}/sprites CONFIGURE_DEPENDS
     ${NUMBERS_ASSETS_DIR}/sprites/*.svg)
list(TRANSFORM NUMBERS_WEB_SPRITES REPLACE "\\.svg$" "")
list(TRANSFORM NUMBERS_WEB_SPRITES PREPEND "\"")
list(TRANSFORM NUMBERS_WEB_SPRITES APPEND "\"")
list(JOIN NUMBERS_WEB_SPRITES "," NUMBERS_WEB_SPRITE_LIST)
file(WRITE ${CMAKE_BINARY_DIR}/sprite-index.json "[${NUMBERS_WEB_SPRITE_LIST}]\n")

# The page itself: its files, the sprites and the font, copied beside the game.
file(GLOB NUMBERS_WEB_FILES CONFIGURE_DEPENDS ${NUMBERS_WEB_PAGE}/*)
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${NUMBERS_WEB_FILES} ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${NUMBERS_ASSETS_DIR}/sprites ${CMAKE_BINARY_DIR}/sprites
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_BINARY_DIR}/sprite-index.json
          ${CMAKE_BINARY_DIR}/sprites/index.json
  COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          ${CMAKE_BINARY_DIR}/DejaVuSans.ttf
  DEPENDS ${NUMBERS_WEB_FILES}
  COMMENT "The page beside the game")
add_dependencies(page numbers_web)
