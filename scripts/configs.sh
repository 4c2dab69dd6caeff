# The CMake option sets of the project's scripts, in one place: each script that
# configures a build takes its options from here, and the test suite configures
# every one of them (scripts/check-configs.sh), so no entry point can drift out of
# reach of the test command. Sourced by bash scripts; defines no commands of its own
# besides these two functions.

# The names of every option set.
ombrix_config_names() {
  echo tests demo shipped bench sanitize tsan fuzz
}

# ombrix_config_args NAME: fills the array OMBRIX_CONFIG_ARGS with the options of
# the set NAME (generator and build type included).
ombrix_config_args() {
  # -O1, as the sanitizers' documentation advises: a quicker suite, stacks still
  # usable. float-cast-overflow is not part of GCC's "undefined" group.
  local sanitizers="-fsanitize=address,undefined,float-cast-overflow"
  case $1 in
    tests) # scripts/test.sh: the whole suite, what CI runs
      OMBRIX_CONFIG_ARGS=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMBRIX_WERROR=ON -DOMBRIX_BUILD_TESTS=ON) ;;
    demo) # scripts/run.sh and scripts/demo-service.sh: the program on the demo service
      OMBRIX_CONFIG_ARGS=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF -DOMBRIX_BUILD_DEMO=ON) ;;
    shipped) # scripts/run.sh --shipped: the program as it ships
      OMBRIX_CONFIG_ARGS=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF) ;;
    bench) # bench/run.sh
      OMBRIX_CONFIG_ARGS=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_BENCH=ON -DOMBRIX_BUILD_TESTS=ON) ;;
    sanitize) # scripts/sanitize.sh
      OMBRIX_CONFIG_ARGS=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMBRIX_BUILD_TESTS=ON -DOMBRIX_TEST_TIMEOUT_SCALE=4
        "-DCMAKE_C_FLAGS=$sanitizers -fno-omit-frame-pointer -g -O1"
        "-DCMAKE_CXX_FLAGS=$sanitizers -fno-omit-frame-pointer -g -O1"
        "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitizers") ;;
    tsan) # scripts/sanitize.sh --thread: the tests that hand data across threads,
      # under ThreadSanitizer (which cannot share a build with AddressSanitizer).
      local threads="-fsanitize=thread"
      OMBRIX_CONFIG_ARGS=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMBRIX_BUILD_TESTS=ON -DOMBRIX_TEST_TIMEOUT_SCALE=6
        "-DCMAKE_C_FLAGS=$threads -fno-omit-frame-pointer -g -O1"
        "-DCMAKE_CXX_FLAGS=$threads -fno-omit-frame-pointer -g -O1"
        "-DCMAKE_EXE_LINKER_FLAGS=$threads" "-DCMAKE_SHARED_LINKER_FLAGS=$threads") ;;
    fuzz) # scripts/fuzz.sh: the libFuzzer programs of tests/fuzz, with clang. The
      # sanitizers stay recoverable, so that scripts/sanitize/'s suppressions apply.
      local fuzzing="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g -O1"
      OMBRIX_CONFIG_ARGS=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMBRIX_BUILD_TESTS=OFF -DOMBRIX_BUILD_FUZZERS=ON
        -DOMBRIX_SHARED_LIBS=OFF -DOMBRIX_BUILD_TRANSLATIONS=OFF
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
        "-DCMAKE_C_FLAGS=$fuzzing" "-DCMAKE_CXX_FLAGS=$fuzzing"
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined") ;;
    *) echo "unknown configuration: $1" >&2; return 2 ;;
  esac
}
