# The user-action interpreter, shared by the fuzzers and the replay test.
if(NOT TARGET event_script)
  add_library(event_script STATIC
    ${CMAKE_CURRENT_LIST_DIR}/event_script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_session.cpp
    ${CMAKE_CURRENT_LIST_DIR}/record_checker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_allocator.cpp)
  target_link_libraries(event_script PUBLIC window)
endif()
