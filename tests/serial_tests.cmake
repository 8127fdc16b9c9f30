# Tests whose steps wait on the clock (a second key pressed while a load is
# still running) run alone, so that a machine busy with the other tests does
# not move their moments.
set_tests_properties(CriLoadMessages.AQuickSecondEscapeDoesNotCancelTheLoad PROPERTIES RUN_SERIAL TRUE)
