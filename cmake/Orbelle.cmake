# orbelle_library(NAME [DEPS ...] [PRIVATE_DEPS ...])
# Builds src/NAME into the static library orbelle_NAME from every source below it.
function(orbelle_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    add_library(orbelle_${name} INTERFACE)
    target_include_directories(orbelle_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(orbelle_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(orbelle_${name} STATIC ${sources})
  target_include_directories(orbelle_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(orbelle_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# orbelle_tests(FOLDER [DEPS ...])
# One test program per folder of tests/; CTest runs each test in a process of its own.
function(orbelle_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target "test_${folder}")
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE orbelle_test_support ${ARG_DEPS})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ORBELLE_ASSETS=${PROJECT_BINARY_DIR}/assets" LABELS ${folder})
endfunction()

# orbelle_stage_layouts(TARGET INPUT FUNCTION)
# Compiles a stages file, one layout a line, into TARGET as the function FUNCTION().
function(orbelle_stage_layouts target input function)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/${function}.cpp)
  set(script ${PROJECT_SOURCE_DIR}/cmake/StageLayouts.cmake)
  set(depends ${script})
  if(EXISTS ${input})
    list(APPEND depends ${input})
  else()
    message(WARNING "${input} is missing: the build has no stage layouts")
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DFUNCTION=${function} -P ${script}
    DEPENDS ${depends}
    COMMENT "Compiling the stage layouts of ${input}" VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
