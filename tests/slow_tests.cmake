# The few tests that need longer than the default time limit
# (VELQUOR_TEST_TIMEOUT), each about five times what it takes on a quiet
# machine, so that a machine twice overloaded still passes them and a hang
# still fails with its name. Read by ctest after the discovered tests are
# defined; a renamed test must be renamed here.
set_tests_properties(SecondStart.ALockWhoseHolderIsGoneNeverStopsAStart PROPERTIES TIMEOUT 240)  # 40 s
set_tests_properties(EndRequests.SigtermSighupAndSigintQuitAsFileExitDoesWithoutItsQuestion PROPERTIES TIMEOUT 240)  # 37 s
set_tests_properties(LockRefusingHome.StartsWhereNoNewFileCanBeMade PROPERTIES TIMEOUT 150)  # 27 s
set_tests_properties(LoadProgressOnBus.ALoadOfManyLampsTellsItsDialogFirstAndItsFiguresAtAReadersPace PROPERTIES TIMEOUT 400)  # 18-43 s, once 108 s under load
set_tests_properties(LoadParseOnBus.AReadersRequestJustAfterReturnIsAnsweredWhileTheFileIsParsed PROPERTIES TIMEOUT 200)  # 27-35 s
set_tests_properties(ProgramOnBus.TheRecordOfObjectsHeardOfHoldsThoseAlive PROPERTIES TIMEOUT 360)  # 68 s
# The request sweep, a test for each window and dialog: 8-36 s each beside
# 16 busy loops on the 8 cores of a run of 8 tests at once; the largest
# window's share, its many lists and texts, 57 s.
foreach(sweep Launcher Munsell Cri Density RereRadod Graph Iso3664 MetamerismIndex RalDesign Whiteness CriLoad
        Preferences InstrumentInfo CatMatrices IlluminantData RgbToXyzMatrices SpaceData DefineCustomRgb SaveData)
  set_tests_properties("EveryWindowAndDialog/RequestSweep.EveryRequestIsAnswered/${sweep}  # GetParam() = ${sweep}"
    PROPERTIES TIMEOUT 240)
endforeach()
set_tests_properties("EveryWindowAndDialog/RequestSweep.EveryRequestIsAnswered/RgbVsRgb  # GetParam() = RgbVsRgb"
  PROPERTIES TIMEOUT 360)
# The focus walk's largest window: 18 s, 28 s under the same load.
set_tests_properties("EveryWindow/FocusShown.EveryTabStopShowsTheKeysUnderEveryPalette/RGBvsRGB  # GetParam() = 1"
  PROPERTIES TIMEOUT 240)
