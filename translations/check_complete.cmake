# Fails when any of TS_FILES (a list) holds a message whose translation is
# unfinished, obsolete or vanished (its text is no longer in the code):
#   cmake -DTS_FILES="a.ts;b.ts" -P check_complete.cmake
set(faults "")
foreach(ts IN LISTS TS_FILES)
  file(STRINGS ${ts} lines)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<translation[^>]*type=\"(unfinished|obsolete|vanished)\"")
      string(APPEND faults "${ts}: ${CMAKE_MATCH_1}: ${source}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "translations not complete:\n${faults}")
endif()
