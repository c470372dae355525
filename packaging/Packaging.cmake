# Quillaro as a Linux user installs a program: the desktop entry, the icons
# and the AppStream metainfo under the application id, the manual pages, the
# package's documents, and the CPack settings that make
# quillaro_<version>_<arch>.deb (cpack -G DEB, or the "package" target).

set(QUILLARO_PACKAGING_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QUILLARO_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)

# The changelog's newest entry is the release record: its version must be the
# project's, and it gives the release date and the package's maintainer, so
# that a new version cannot ship without an entry.
file(READ ${QUILLARO_PACKAGING_SOURCE_DIR}/changelog changelog)
if(NOT changelog MATCHES "^quillaro \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog does not start with an entry 'quillaro (VERSION)'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
if(NOT changelog MATCHES "\n -- ([^\n]+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog's newest entry has no trailer line ' -- NAME <ADDRESS>  DATE'")
endif()
set(QUILLARO_MAINTAINER "${CMAKE_MATCH_1}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_3}" month_index)
math(EXPR month "${month_index} + 1")
string(LENGTH "${CMAKE_MATCH_2}" day_digits)
set(day "${CMAKE_MATCH_2}")
if(day_digits EQUAL 1)
  set(day "0${day}")
endif()
if(month LESS 10)
  set(month "0${month}")
endif()
set(QUILLARO_RELEASE_DATE "${CMAKE_MATCH_4}-${month}-${day}")

# The homepage is the root page of the publisher's address.
set(QUILLARO_HOMEPAGE "${PROJECT_HOMEPAGE_URL}/")

# Manual pages and the changelog are compressed as Debian policy asks; -n
# leaves the time and name out, so the same source gives the same bytes.
function(quillaro_gzip source compressed)
  execute_process(COMMAND gzip -9n -c ${source} OUTPUT_FILE ${compressed} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${source} failed")
  endif()
endfunction()

set(man_pages quillaro-schedule)
if(QUILLARO_WINDOW)
  list(APPEND man_pages quillaro)
endif()
foreach(page IN LISTS man_pages)
  configure_file(${QUILLARO_PACKAGING_SOURCE_DIR}/${page}.1.in ${QUILLARO_PACKAGING_DIR}/${page}.1 @ONLY)
  quillaro_gzip(${QUILLARO_PACKAGING_DIR}/${page}.1 ${QUILLARO_PACKAGING_DIR}/${page}.1.gz)
  install(FILES ${QUILLARO_PACKAGING_DIR}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

configure_file(${QUILLARO_PACKAGING_SOURCE_DIR}/changelog ${QUILLARO_PACKAGING_DIR}/changelog COPYONLY)
quillaro_gzip(${QUILLARO_PACKAGING_DIR}/changelog ${QUILLARO_PACKAGING_DIR}/changelog.gz)
install(FILES ${QUILLARO_PACKAGING_DIR}/changelog.gz ${QUILLARO_PACKAGING_SOURCE_DIR}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillaro)

# What desktops read, all named by the application id: the entry in the
# application menu, its icon in every size it is drawn in, and the software
# centre's metainfo.
if(QUILLARO_WINDOW)
  set(desktop_dir ${QUILLARO_PACKAGING_SOURCE_DIR}/desktop)
  set(QUILLARO_DESKTOP_ENTRY ${QUILLARO_PACKAGING_DIR}/${QUILLARO_APP_ID}.desktop)
  configure_file(${desktop_dir}/quillaro.desktop.in ${QUILLARO_DESKTOP_ENTRY} @ONLY)
  install(FILES ${QUILLARO_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 16 32 48)
    install(FILES ${desktop_dir}/icons/quillaro-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${QUILLARO_APP_ID}.png)
  endforeach()
  install(FILES ${desktop_dir}/icons/quillaro.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${QUILLARO_APP_ID}.svg)

  set(QUILLARO_METAINFO ${QUILLARO_PACKAGING_DIR}/${QUILLARO_APP_ID}.metainfo.xml)
  configure_file(${desktop_dir}/quillaro.metainfo.xml.in ${QUILLARO_METAINFO} @ONLY)
  install(FILES ${QUILLARO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QUILLARO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the amortization of an annuity loan")
set(CPACK_PACKAGE_DESCRIPTION [=[
Quillaro computes the schedule of a loan that is paid back in equal
payments, monthly or once a year: for each period the interest, the
principal and the balance that remains, and the totals. Amounts and
months are written in the user's regional formats.

The package holds the calculator's window, quillaro, and
quillaro-schedule, which prints the same schedule as tab-separated lines
or CSV records for scripts and spreadsheets.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_NAME quillaro)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLARO_HOMEPAGE})
# The libraries' packages come from dpkg-shlibdeps (the X11 platform plugin is
# part of libqt6gui6); by hand only the face that the window's layout is
# measured for, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUILLARO_WINDOW)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
endif()
include(CPack)
