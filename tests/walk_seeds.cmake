# Read by ctest after the discovered tests are defined (test_walk_TESTS):
# every test of the edit walk, the custom-space walk and the whole-window
# history walk again under each of walk_seeds, in a process of its own, so
# that each fits its time limit (slow_tests.cmake) on a loaded machine as
# the seed 71 cases do.
foreach(seed ${walk_seeds})
  foreach(name ${test_walk_TESTS})
    if(name MATCHES "^(EditWalk|CustomSpaceWalk|WindowHistoryWalk)\\.")
      add_test("EditWalkSeed${seed}/${name}" "${walk_program}" "--gtest_filter=${name}")
      set_tests_properties("EditWalkSeed${seed}/${name}" PROPERTIES
        ENVIRONMENT "VELQUOR_WALK_SEED=${seed};QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT ${walk_timeout}
        SKIP_REGULAR_EXPRESSION "${walk_skipped}" LABELS test_walk)
    endif()
  endforeach()
endforeach()
