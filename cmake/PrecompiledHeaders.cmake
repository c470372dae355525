# Qt's headers are most of what a window source file costs to compile (3 to
# 7 s of parsing each, against well under a second for our own code). Each
# tree parses them once into a precompiled header for the window's libraries
# and once, with GoogleTest, for the window's test programs.
# Included after every folder, so that it sees their targets; a target that a
# tree does not have is passed over.
#
# The core's tests do without: GCC 12 then reports -Warray-bounds false
# positives from inside libstdc++ that it keeps quiet in a plain compile.
option(QUILLARO_PRECOMPILED_HEADERS "Precompile Qt's headers for the window and its tests" ON)

# GCC takes a precompiled header only where every macro defined when it was
# made is defined alike, so it is made by a target of its own that has only
# the group's common libraries, and the group's targets (each with its own
# definitions) reuse it. -Winvalid-pch: a header that GCC cannot use would
# be parsed again, silently slow.
function(quillaro_precompile_group name)
  cmake_parse_arguments(PARSE_ARGV 1 group "" "" "TARGETS;LIBRARIES;HEADERS")
  set(present "")
  foreach(target IN LISTS group_TARGETS)
    if(TARGET ${target})
      list(APPEND present ${target})
    endif()
  endforeach()
  if(NOT present)
    return()
  endif()
  set(maker quillaro_precompiled_${name})
  set(source ${PROJECT_BINARY_DIR}/generated/${maker}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiled only for its precompiled header.\n")
  add_library(${maker} OBJECT ${source})
  target_link_libraries(${maker} PRIVATE ${group_LIBRARIES})
  target_precompile_headers(${maker} PRIVATE ${group_HEADERS})
  foreach(target IN LISTS present)
    target_compile_options(${target} PRIVATE -Winvalid-pch)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  endforeach()
endfunction()

if(QUILLARO_PRECOMPILED_HEADERS AND TARGET quillaro_window)
  # Imported targets are seen only where they were found.
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  set(qt_headers
    <QAbstractItemView> <QAccessible> <QAction> <QApplication> <QComboBox> <QEvent> <QGroupBox>
    <QHeaderView> <QLabel> <QLineEdit> <QMenu> <QMessageBox> <QPainter> <QPushButton> <QScreen>
    <QScrollBar> <QString> <QTableView> <QTimer> <QUrl> <QWidget>)

  quillaro_precompile_group(window
    TARGETS quillaro_qt_shared quillaro_report quillaro_window quillaro_application quillaro
    LIBRARIES Qt6::Widgets
    HEADERS ${qt_headers})
  # Qt Test stays out: it defines each test folder's own paths.
  if(TARGET quillaro_window_tests)
    find_package(GTest REQUIRED)
  endif()
  quillaro_precompile_group(window_tests
    TARGETS quillaro_window_tests quillaro_high_density_tests quillaro_random_actions_tests
            quillaro_window_memory_tests quillaro_window_manager_tests
    LIBRARIES Qt6::Widgets GTest::gtest
    HEADERS ${qt_headers} <gtest/gtest.h>)
endif()
