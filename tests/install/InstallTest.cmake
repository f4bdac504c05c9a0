# Installs the built game to a temporary prefix, moves the whole prefix somewhere else and runs
# the moved game from yet another folder, as a player would after unpacking it: `--version`,
# and a headless script on a fresh data folder. A text changed in the installed copy of the
# assets shows that the game read that copy and not the source tree's. The menu entry and the
# software centre's metadata then go through their validators.
#
#   cmake -DBUILD_DIR=<configured and built tree> -DVERSION=<the project's version> -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND mktemp -d -t numbers-install-XXXXXX OUTPUT_VARIABLE root
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR NOT IS_DIRECTORY "${root}")
  message(FATAL_ERROR "cannot make a temporary folder")
endif()

function(fail why)
  file(REMOVE_RECURSE "${root}")
  message(FATAL_ERROR "${why}")
endfunction()

# run(<prefix> <command...>): runs the command in the other folder; sets <prefix>_rc and
# <prefix>_out (standard output) and <prefix>_err.
function(run prefix)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${root}/elsewhere" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${root}/elsewhere")
run(install "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${root}/staged")
if(NOT install_rc EQUAL 0)
  fail("cmake --install failed (${install_rc}):\n${install_out}${install_err}")
endif()

# Moved as a whole: nothing may point back at the prefix it was installed to.
file(RENAME "${root}/staged" "${root}/moved")
set(prefix "${root}/moved")
foreach(file bin/numbers share/numbers/Resources/AudioFiles.json
             share/numbers/StreamingAssets/lang/enus.json share/numbers/StreamingAssets/lang/ruru.json
             share/numbers/sprites/tile.svg share/numbers/config/settings.json)
  if(NOT EXISTS "${prefix}/${file}")
    fail("the install has no ${file}")
  endif()
endforeach()
file(GLOB desktop_files "${prefix}/share/applications/*.desktop")
file(GLOB metainfo_files "${prefix}/share/metainfo/*.metainfo.xml")
file(GLOB icon_files "${prefix}/share/icons/hicolor/*/apps/*")
list(LENGTH desktop_files desktop_count)
list(LENGTH metainfo_files metainfo_count)
if(NOT desktop_count EQUAL 1 OR NOT metainfo_count EQUAL 1)
  fail("want one menu entry and one metadata file, got: ${desktop_files} / ${metainfo_files}")
endif()
# The menu entry's icon is one the install brings.
file(STRINGS "${desktop_files}" icon_line REGEX "^Icon=")
string(REPLACE "Icon=" "" icon_name "${icon_line}")
set(icon_found FALSE)
foreach(icon IN LISTS icon_files)
  get_filename_component(stem "${icon}" NAME_WLE)
  if(stem STREQUAL icon_name)
    set(icon_found TRUE)
  endif()
endforeach()
if(NOT icon_found)
  fail("the menu entry names the icon \"${icon_name}\"; the install has: ${icon_files}")
endif()

run(version "${prefix}/bin/numbers" --version)
if(NOT version_rc EQUAL 0 OR NOT version_out STREQUAL "Numbers ${VERSION}\n")
  fail("--version answered ${version_rc}: \"${version_out}${version_err}\"")
endif()

# The dialog a player who has done the lessons meets first, reworded in the installed copy.
set(lang_file "${prefix}/share/numbers/StreamingAssets/lang/enus.json")
set(shipped "Your first real level! Clear the board to win.")
set(changed "Read from the installed copy.")
file(READ "${lang_file}" lang)
string(FIND "${lang}" "\"${shipped}\"" at)
if(at EQUAL -1)
  fail("the installed enus.json no longer holds \"${shipped}\"; pick another text to change")
endif()
string(REPLACE "\"${shipped}\"" "\"${changed}\"" lang "${lang}")
file(WRITE "${lang_file}" "${lang}")

file(WRITE "${root}/elsewhere/script.jsonl" "{\"cmd\":\"state\"}\n{\"cmd\":\"app\",\"event\":\"quit\"}\n")
file(WRITE "${root}/prefs.json" "{\"Tutorial\":1}")
run(play "${prefix}/bin/numbers" --headless --lang enus --seed 3 --now 2026-12-23T10:00:00
    --data-dir "${root}/data" --prefs "${root}/prefs.json" --script script.jsonl)
if(NOT play_rc EQUAL 0)
  fail("the headless game ended with ${play_rc}:\n${play_out}${play_err}")
endif()
string(REGEX MATCHALL "[^\n]+" replies "${play_out}")
list(LENGTH replies reply_count)
if(NOT reply_count EQUAL 2)
  fail("want a reply to each of the 2 commands, got:\n${play_out}${play_err}")
endif()
list(GET replies 0 state)
list(GET replies 1 quit)
string(JSON dialog ERROR_VARIABLE bad GET "${state}" state alerts message)
if(bad)
  fail("the state has no dialog: ${state}")
endif()
string(JSON shown GET "${dialog}" shown)
string(JSON text GET "${dialog}" text)
if(NOT shown OR NOT text STREQUAL changed)
  fail("the first dialog should show the installed copy's text \"${changed}\"; it is ${dialog}")
endif()
if(NOT quit STREQUAL "{\"ok\":true}")
  fail("quit answered: ${quit}")
endif()
if(NOT EXISTS "${root}/data/prefs.db")
  fail("the game kept no progress in the data folder it was given")
endif()

run(desktop desktop-file-validate "${desktop_files}")
if(NOT desktop_rc EQUAL 0 OR NOT "${desktop_out}${desktop_err}" STREQUAL "")
  fail("desktop-file-validate (${desktop_rc}):\n${desktop_out}${desktop_err}")
endif()
# validate checks the metadata itself; validate-tree also that its menu entry and icon are there.
foreach(check validate validate-tree)
  if(check STREQUAL "validate")
    set(target "${metainfo_files}")
  else()
    set(target "${prefix}")
  endif()
  run(appstream appstreamcli ${check} --no-net --pedantic "${target}")
  if(NOT appstream_rc EQUAL 0)
    fail("appstreamcli ${check} (${appstream_rc}):\n${appstream_out}${appstream_err}")
  endif()
endforeach()

file(REMOVE_RECURSE "${root}")
