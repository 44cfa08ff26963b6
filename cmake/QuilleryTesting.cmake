# quillery_test_executable(<name> SOURCES <files...> LIBS <targets...>): a GoogleTest executable on the
# shared test main (tests/support). It reuses the precompiled Qt and GoogleTest headers of the test main,
# which bring tests/support/QtPrinting.h first into every source, so Qt's text prints alike in failures.
function(quillery_test_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quillery_test_main GTest::gtest GTest::gmock ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM quillery_test_main)
endfunction()

# quillery_add_test(<name> LABEL <unit|gui|e2e> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value...>])
# One GoogleTest executable, run offscreen with a registry folder of its own (see tests/support).
function(quillery_add_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  quillery_test_executable(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
  quillery_add_test_run(${name} EXECUTABLE ${name} LABEL "${ARG_LABEL}" TIMEOUT "${ARG_TIMEOUT}"
    ENVIRONMENT ${ARG_ENVIRONMENT})
endfunction()

# quillery_add_test_run(<name> EXECUTABLE <test target> LABEL <label> [ENVIRONMENT <VAR=value...>])
# A further run of a test executable, under settings of its own (a later QT_QPA_PLATFORM wins).
function(quillery_add_test_run name)
  cmake_parse_arguments(ARG "" "EXECUTABLE;LABEL;TIMEOUT" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  set(environment QT_QPA_PLATFORM=offscreen QUILLERY_SOURCE_DIR=${PROJECT_SOURCE_DIR}
      QUILLERY_BINARY_DIR=${PROJECT_BINARY_DIR} ${ARG_ENVIRONMENT})
  add_test(NAME ${name} COMMAND ${ARG_EXECUTABLE})
  set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()

# quillery_add_screen_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable run on a real X screen with a window manager (tests/support).
function(quillery_add_screen_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  quillery_test_executable(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/under-window-manager.sh $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    LABELS gui
    TIMEOUT 300
    SKIP_RETURN_CODE 77
    ENVIRONMENT "QUILLERY_SOURCE_DIR=${PROJECT_SOURCE_DIR};QUILLERY_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# quillery_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(quillery_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
endfunction()

# quillery_add_areas(<folder...>): add_subdirectory for each listed folder that has a CMakeLists.txt.
macro(quillery_add_areas)
  foreach(area ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/CMakeLists.txt)
      add_subdirectory(${area})
    endif()
  endforeach()
endmacro()

# quillery_program_area(): the sources, headers and window designs of this folder join quillery_program.
macro(quillery_program_area)
  file(GLOB area_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  target_sources(quillery_program PRIVATE ${area_sources})
endmacro()
