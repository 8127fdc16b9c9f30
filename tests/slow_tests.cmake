# The few tests that need longer than the default time limit
# (VELQUOR_TEST_TIMEOUT), each about five times what it takes on a quiet
# machine, so that a machine twice overloaded still passes them and a hang
# still fails with its name. Read by ctest after the discovered tests are
# defined; a renamed test must be renamed here.
set_tests_properties(SecondStart.ALockWhoseHolderIsGoneNeverStopsAStart PROPERTIES TIMEOUT 240)  # 40 s
set_tests_properties(EndRequests.SigtermSighupAndSigintQuitAsFileExitDoesWithoutItsQuestion PROPERTIES TIMEOUT 240)  # 37 s
set_tests_properties(CriLoadMessages.AQuickSecondEscapeDoesNotCancelTheLoad PROPERTIES TIMEOUT 180)  # 20 s, run alone
set_tests_properties(LockRefusingHome.StartsWhereNoNewFileCanBeMade PROPERTIES TIMEOUT 150)  # 27 s
set_tests_properties(LoadProgressOnBus.ALoadOfManyLampsTellsItsDialogFirstAndItsFiguresAtAReadersPace PROPERTIES TIMEOUT 400)  # 20-38 s, 108 s under load
set_tests_properties(ProgramOnBus.TheRecordOfObjectsHeardOfHoldsThoseAlive PROPERTIES TIMEOUT 360)  # 68 s
# The largest window's share of the request sweep: its many lists and texts.
set_tests_properties("EveryWindowAndDialog/RequestSweep.EveryRequestIsAnswered/RgbVsRgb  # GetParam() = RgbVsRgb"
  PROPERTIES TIMEOUT 300)  # 30-36 s beside stress-ng --cpu 8
