# Helpers shared by every folder's CMakeLists.txt.

# A GoogleTest executable registered with CTest. Tests run headless (offscreen Qt).
function(trelvanto_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TRELVANTO_APP_DIR=${TRELVANTO_APP_DIR};TRELVANTO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()

# A Qt Test executable (widget tests) registered with CTest, offscreen.
function(trelvanto_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TRELVANTO_APP_DIR=${TRELVANTO_APP_DIR};TRELVANTO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()

# A Google Benchmark program. Benchmarks are measurements, not timed tests: CTest only
# runs each once, very briefly, so that they keep building and working.
function(trelvanto_benchmark name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} benchmark::benchmark benchmark::benchmark_main)
  add_test(NAME ${name}_smoke COMMAND ${name} --benchmark_min_time=0.001)
  set_tests_properties(${name}_smoke PROPERTIES LABELS bench
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TRELVANTO_APP_DIR=${TRELVANTO_APP_DIR};TRELVANTO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 300)
endfunction()

# A library that must not see the rest of the tree compiles against an include root that holds
# only its own folders (as links): an include of anything else fails to compile. Its users
# still reach its headers through the source root.
function(trelvanto_raiz_restrita alvo)
  set(raiz ${CMAKE_BINARY_DIR}/raizes/${alvo})
  foreach(pasta ${ARGN})
    get_filename_component(pai ${raiz}/${pasta} DIRECTORY)
    file(MAKE_DIRECTORY ${pai})
    if(NOT EXISTS ${raiz}/${pasta})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${pasta} ${raiz}/${pasta} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${alvo} PRIVATE ${raiz} INTERFACE ${CMAKE_SOURCE_DIR})
endfunction()
