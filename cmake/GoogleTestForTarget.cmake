# GoogleTest for a cross build: the host's libraries do not link into a
# target program, so the packaged sources are built for the target, under
# the names that find_package(GTest) gives.
set(QUILLARO_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
if(NOT EXISTS ${QUILLARO_GOOGLETEST_SOURCES}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources at ${QUILLARO_GOOGLETEST_SOURCES} (Debian package googletest); "
                      "set QUILLARO_GOOGLETEST_SOURCES")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILLARO_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock gmock_main)
  if(TARGET ${library} AND NOT TARGET GTest::${library})
    add_library(GTest::${library} ALIAS ${library})
  endif()
endforeach()
