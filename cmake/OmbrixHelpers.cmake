# Shared helpers for component libraries, tests and benchmarks.

# ombrix_add_subdirectories(<dir>...): adds each listed folder that has a CMakeLists.txt.
# Component folders appear issue by issue; the list keeps the subsystem order.
function(ombrix_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# ombrix_add_library(<name> [STATIC] SOURCES ... [PUBLIC ...] [PRIVATE ...]): a component
# library, shared when OMBRIX_SHARED_LIBS is on (Debug and test builds: every test
# program then links the libraries instead of carrying its own copy), static
# otherwise (the shipped Release program). STATIC makes it static always: a library
# built on the static test support must be, or a test program linking both would
# hold two copies of the support's globals. PUBLIC lists what its public headers need, PRIVATE what only its sources use
# (static libraries still hand PRIVATE libraries on to the link). LIBS is the older
# spelling of PUBLIC. Which folders a library may include is checked by
# tests/layering (see ARCHITECTURE.md).
#
# With OMBRIX_UNITY_BUILD the library's sources compile in batches of eight, so
# names in a source file's anonymous namespace must not repeat within the library:
# a clash either fails the batch or, for overloads, quietly calls the other file's
# helper. A source that cannot follow the rule is marked SKIP_UNITY_BUILD_INCLUSION
# in its folder's CMakeLists.txt. The player's interface compiles file by file:
# its card and control files each name their own sizes and colours alike
# (kIconSide, kRadius, colour()), which a batch would make clash.
set(OMBRIX_UNITY_EXCLUDED ombrix_player_ui)

function(ombrix_add_library name)
  cmake_parse_arguments(ARG "STATIC" "" "SOURCES;PUBLIC;PRIVATE;LIBS" ${ARGN})
  if(OMBRIX_SHARED_LIBS AND NOT ARG_STATIC)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PUBLIC ombrix_common ${ARG_PUBLIC} ${ARG_LIBS} PRIVATE ${ARG_PRIVATE})
  if(OMBRIX_UNITY_BUILD AND NOT name IN_LIST OMBRIX_UNITY_EXCLUDED)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  set_property(GLOBAL APPEND PROPERTY OMBRIX_LIBRARIES ${name})
endfunction()

# ombrix_add_test(<name> COMPONENT <label> SOURCES ... [LIBS ...] [GL] [SCREEN WxHxD] [TIMEOUT s]
#                 [TSAN_TIMEOUT s])
# One Qt Test class, registered with CTest as <name>. GL tests run under xvfb-run
# with a real X server (screen 1280x1024x24 unless SCREEN names another); the
# others run on the offscreen platform. Every test gets its own HOME/XDG folders
# through TestEnvironment, never the developer's profile.
#
# With OMBRIX_TEST_PROGRAMS the classes of one folder are linked into one program
# (tests-<folder>), which runs the class its first argument names: a folder then
# costs one moc run and one link instead of one per class, and its sources
# compile in batches like the libraries'. A class whose program
# would have a QApplication (it links Qt Widgets) and one whose would not go into
# two programs, so each still gets the application object it had. A test with a
# main() of its own keeps its own program. OMBRIX_TEST_TARGET names the target
# that holds the test, for target settings of its own, and OMBRIX_TEST_COMMAND
# the command line that runs it, for further tests of the same class.
#
# TIMEOUT is scaled by OMBRIX_TEST_TIMEOUT_SCALE. TSAN_TIMEOUT, where given, is
# the limit under ThreadSanitizer instead: real libVLC playback is instrumented
# where it calls the program (events, log lines, pictures), and several minutes
# of it are normal there.
option(OMBRIX_TEST_PROGRAMS "Link the test classes of a folder into one program" ON)

# ombrix_links_widgets(<var> <libs>...): whether Qt Widgets is among the libraries
# whose usage requirements reach a program linking <libs>.
function(ombrix_links_widgets var)
  set(pending ${ARGN})
  set(seen)
  set(result OFF)
  while(pending)
    list(POP_FRONT pending lib)
    if(lib IN_LIST seen OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND seen ${lib})
    if(lib MATCHES "^Qt6?::Widgets$")
      set(result ON)
      break()
    endif()
    get_target_property(aliased ${lib} ALIASED_TARGET)
    if(aliased)
      list(APPEND pending ${aliased})
    endif()
    get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
    if(deps)
      list(APPEND pending ${deps})
    endif()
  endwhile()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

function(ombrix_add_test name)
  cmake_parse_arguments(ARG "GL" "COMPONENT;TIMEOUT;TSAN_TIMEOUT;SCREEN" "SOURCES;LIBS;LABELS" ${ARGN})
  # The source whose QTEST_*MAIN starts the class; a test without one has a main() of its own.
  set(main_source)
  foreach(source IN LISTS ARG_SOURCES)
    if(source MATCHES "\\.cpp$")
      file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${source} text)
      if(text MATCHES "QTEST_(GUILESS_|APPLESS_)?MAIN\\(")
        set(main_source ${source})
      endif()
    endif()
  endforeach()
  if(OMBRIX_TEST_PROGRAMS AND main_source)
    ombrix_links_widgets(widgets ombrix_testsupport ${ARG_LIBS})
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "-" folder "${folder}")
    set(target tests-${folder})
    if(widgets)
      string(APPEND target -widgets)
    endif()
    if(NOT TARGET ${target})
      add_executable(${target} ${CMAKE_SOURCE_DIR}/tests/support/testprogrammain.cpp)
      target_link_libraries(${target} PRIVATE ombrix_common ombrix_testsupport Qt6::Test)
      target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-g1>
        "SHELL:-include ${CMAKE_SOURCE_DIR}/tests/support/testprogram.h")
      # Batched like the libraries (names in the tests' anonymous namespaces must
      # not repeat within a folder), unless the folder sets OMBRIX_TEST_BATCHES OFF.
      if(OMBRIX_UNITY_BUILD AND NOT (DEFINED OMBRIX_TEST_BATCHES AND NOT OMBRIX_TEST_BATCHES))
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        # A test class holding a helper of its file's anonymous namespace is fine
        # in its own file; in a batch the file counts as a header and GCC warns.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      endif()
    endif()
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    get_filename_component(entry ${main_source} NAME_WE)
    set(command $<TARGET_FILE:${target}> ${entry})
  else()
    set(target ${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ombrix_common ombrix_testsupport Qt6::Test ${ARG_LIBS})
    # Line tables only for the test programs: a failing test still has a readable
    # backtrace, and the suite compiles a fifth quicker than with full debug info. The
    # libraries keep theirs.
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-g1>)
    set(command $<TARGET_FILE:${target}>)
  endif()
  set(OMBRIX_TEST_TARGET ${target} PARENT_SCOPE)
  set(OMBRIX_TEST_COMMAND ${command} PARENT_SCOPE)
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1280x1024x24)
  endif()
  if(ARG_GL)
    add_test(NAME ${name}
      COMMAND xvfb-run -a -s "-screen 0 ${ARG_SCREEN}" ${command})
    set(labels ${ARG_COMPONENT} gl ${ARG_LABELS})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  else()
    add_test(NAME ${name} COMMAND ${command})
    set(labels ${ARG_COMPONENT} ${ARG_LABELS})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${OMBRIX_TEST_TIMEOUT_SCALE}")
  if(ARG_TSAN_TIMEOUT AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
    set(ARG_TIMEOUT ${ARG_TSAN_TIMEOUT})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${ARG_TIMEOUT})
  if(OMBRIX_TEST_TIMEOUT_SCALE GREATER 1)
    # The sanitizer builds: the test's own limit holds, not Qt Test's five minutes
    # a function, which real playback under ThreadSanitizer reaches. (On a busy
    # machine Qt 6.4's watchdog may also miss the end of a short function and
    # count on into the next ones: it ended a function of 48 s at 300 s of a run.)
    math(EXPR function_timeout "${ARG_TIMEOUT} * 1000")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${function_timeout}")
  endif()
  # Every test notes the texts it looked up for translation; after the last one the
  # catalogs are checked to hold them all (tests/i18n).
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT_MODIFICATION "OMBRIX_TRANSLATION_LOOKUPS=set:${CMAKE_BINARY_DIR}/test-output/translation-lookups"
    FIXTURES_REQUIRED translation-lookups)
endfunction()

# ombrix_add_bench(<name> SOURCES ... [LIBS ...]): a benchmark executable (never a test).
function(ombrix_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ombrix_common ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# ombrix_hand_on_private_links(): called once every library is defined. A static
# library hands all its links on to whatever links it; a shared one only its PUBLIC
# ones. With shared libraries each library also hands on its PRIVATE links, for
# linking only (no include paths), so programs and tests link the same way in both
# forms.
function(ombrix_hand_on_private_links)
  if(NOT OMBRIX_SHARED_LIBS)
    return()
  endif()
  get_property(libs GLOBAL PROPERTY OMBRIX_LIBRARIES)
  foreach(lib IN LISTS libs)
    get_target_property(deps ${lib} LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      if(NOT dep MATCHES "^::@")
        set_property(TARGET ${lib} APPEND PROPERTY INTERFACE_LINK_LIBRARIES "$<LINK_ONLY:${dep}>")
      endif()
    endforeach()
  endforeach()
endfunction()

# ombrix_use_lean_moc(): called once every target is defined. Every target that runs
# moc runs it through cmake/lean-moc.sh.in, which leaves out the compiler's own
# include folders (see there): it makes moc several times quicker on every test.
function(ombrix_use_lean_moc)
  get_target_property(real_moc Qt6::moc IMPORTED_LOCATION)
  if(NOT real_moc)
    get_target_property(configs Qt6::moc IMPORTED_CONFIGURATIONS)
    foreach(config IN LISTS configs)
      get_target_property(real_moc Qt6::moc IMPORTED_LOCATION_${config})
      if(real_moc)
        break()
      endif()
    endforeach()
  endif()
  if(NOT real_moc)
    message(FATAL_ERROR "Qt's moc was not found")
  endif()
  set(ombrix_real_moc ${real_moc})
  list(JOIN CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES " " ombrix_moc_skip_dirs)
  set(wrapper ${CMAKE_BINARY_DIR}/lean-moc.sh)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/lean-moc.sh.in ${wrapper} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
      endif()
    endforeach()
  endwhile()
endfunction()
