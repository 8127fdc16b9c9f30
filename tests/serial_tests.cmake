# The test that watches a window manager settle the windows of a real X
# display runs alone.
set_tests_properties(SecondStart.AMinimisedLauncherComesAboveTheToolWindowsThatComeBackWithIt PROPERTIES RUN_SERIAL TRUE)
