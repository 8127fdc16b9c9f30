# Tests whose steps wait on the clock (a second key pressed while a load is
# still running) run alone, so that a machine busy with the other tests does
# not move their moments; so does the test that watches a window manager
# settle the windows of a real X display.
set_tests_properties(CriLoadMessages.AQuickSecondEscapeDoesNotCancelTheLoad PROPERTIES RUN_SERIAL TRUE)
set_tests_properties(SecondStart.AMinimisedLauncherComesAboveTheToolWindowsThatComeBackWithIt PROPERTIES RUN_SERIAL TRUE)
