# tavikp_library(<name> SOURCES ... [LIBS ...]): the static library of one source folder.
# Headers are included by their path from the project root ("common/Logger.h").
function(tavikp_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_compile_definitions(${name} PUBLIC
    TAVIKP_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# tavikp_test(<name> SOURCES ... LIBS ... [GUI]): one Qt Test executable registered with
# CTest. Every test runs with its own HOME and XDG folders so that the data folder and
# the settings store never touch the user's own.
function(tavikp_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TAVIKP_BIN_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tavikp_testsupport Qt5::Test)
  add_test(NAME ${name} COMMAND ${name})
  set(env "TAVIKP_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
          "TAVIKP_BENCH_DIR=${PROJECT_SOURCE_DIR}/../shared/bench"
          "LIBGL_ALWAYS_SOFTWARE=1")
  if(NOT ARG_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
endfunction()
