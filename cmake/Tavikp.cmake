# Each source folder is one static library made of the sources in that folder (not its
# subfolders). Headers are included by their path from the project root, e.g.
# "common/Logger.h". The folders build on each other from left to right:
#   common -> profile -> model -> engine/gcode -> engine -> view -> printer -> ui/... -> app
# A folder's library links only libraries to its left (which must already be defined, so
# the top-level list adds folders in this order), and the outside libraries it uses. A call
# that runs backwards therefore fails to link, and scripts/check-includes fails on an
# include that does.

# tavikp_folder(<target> [DEPS <project targets>...] [LIBS <outside targets>...])
function(tavikp_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  # A folder without sources is a folder that went missing: fail rather than build a
  # program without it.
  if(NOT sources)
    message(FATAL_ERROR "${name}: ${CMAKE_CURRENT_SOURCE_DIR} holds no sources")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  foreach(dep ${ARG_DEPS})
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${name} needs ${dep}, which is not defined before it: a folder may only build on folders to its left")
    endif()
    target_link_libraries(${name} PUBLIC ${dep})
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# tavikp_tests(<folder-name> LIBS <targets>...): one Qt Test executable for a test
# folder, made of every *.cpp in it. Each file named <Name>Test.cpp holds the test class
# <Name>Test, and perhaps more, each registered with TAVIKP_REGISTER_TEST; every class
# becomes its own CTest test, "<folder-name>.<Class>", so failures are reported per class. Every test runs with
# its own HOME and XDG folders (see tests/support/TestSupport.h) and on a virtual X
# display of its own (TAVIKP_ON_SCREEN): tests that run side by side never see each
# other's windows, in a screenshot of the screen or as the window that has the focus.
# Runs the command after it on a virtual X display of its own, one screen of the size
# given first.
set(TAVIKP_ON_SCREEN ${PROJECT_SOURCE_DIR}/scripts/on-screen)
set(TAVIKP_TEST_SCREEN 1600x1200)
# CTest's limit for one test, and Qt Test's for one test function (its own default, five
# minutes), both grown by the build's slowdown.
math(EXPR TAVIKP_TEST_TIMEOUT "900 * ${TAVIKP_SLOWDOWN}")
math(EXPR TAVIKP_TEST_FUNCTION_TIMEOUT_MS "300000 * ${TAVIKP_SLOWDOWN}")

function(tavikp_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    message(FATAL_ERROR "tests of ${folder}: ${CMAKE_CURRENT_SOURCE_DIR} holds no sources")
  endif()
  string(REPLACE "/" "_" exe "test_${folder}")
  add_executable(${exe} ${sources})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TAVIKP_BIN_DIR})
  foreach(lib ${ARG_LIBS})
    if(lib MATCHES "^tavikp_" AND NOT TARGET ${lib})
      message(FATAL_ERROR "tests of ${folder} need ${lib}, which is not defined")
    endif()
  endforeach()
  target_link_libraries(${exe} PRIVATE tavikp_testmain tavikp_testsupport ${ARG_LIBS} Qt5::Test)
  add_dependencies(${exe} tavikp_resources)
  # A class added to a test file configures again, so that it gets its entry.
  foreach(src ${sources})
    get_filename_component(base ${src} NAME_WE)
    if(base MATCHES "Test$")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
      file(STRINGS ${src} registrations REGEX "^TAVIKP_REGISTER_TEST\\([A-Za-z0-9_]+\\)")
      if(NOT registrations)
        message(FATAL_ERROR "${src} registers no test class")
      endif()
      foreach(registration ${registrations})
        string(REGEX REPLACE "^TAVIKP_REGISTER_TEST\\(([A-Za-z0-9_]+)\\).*" "\\1" class "${registration}")
        string(REPLACE "/" "." tname "${folder}.${class}")
        add_test(NAME ${tname} COMMAND ${TAVIKP_ON_SCREEN} ${TAVIKP_TEST_SCREEN} $<TARGET_FILE:${exe}> ${class})
        set_tests_properties(${tname} PROPERTIES TIMEOUT ${TAVIKP_TEST_TIMEOUT}
          ENVIRONMENT "TAVIKP_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;TAVIKP_BENCH_DIR=${TAVIKP_BENCH_DIR};LIBGL_ALWAYS_SOFTWARE=1;TAVIKP_BUILD_DIR=${PROJECT_BINARY_DIR};QTEST_FUNCTION_TIMEOUT=${TAVIKP_TEST_FUNCTION_TIMEOUT_MS}")
      endforeach()
    endif()
  endforeach()
endfunction()
