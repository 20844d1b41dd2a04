# Fails when the .ts files (TS_FILES) and the texts of the code under SOURCES
# differ: lupdate, run on copies in WORK, adds a new text as unfinished and
# marks a gone one vanished, and check_complete.cmake refuses both.
# SOURCES are the folders scripts/translation_sources.sh names, with the same
# marks as scripts/update_translations.sh.
#   cmake -DLUPDATE=... -DSOURCES="dir;dir" -DTS_FILES="a.ts;b.ts" -DWORK=dir -P check_sync.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h ${SOURCES}
                        -tr-function-alias QT_TRANSLATE_NOOP+=FH_TR,QT_TRANSLATE_N_NOOP3+=FH_TR_N -ts ${copies}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
set(TS_FILES ${copies})
include(${CMAKE_CURRENT_LIST_DIR}/check_complete.cmake)
