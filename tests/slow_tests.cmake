# The few tests that need longer than the default time limit
# (VELQUOR_TEST_TIMEOUT), each about five times what it takes on a quiet
# machine, so that a machine twice overloaded still passes them and a hang
# still fails with its name: beside loaded-suite.sh's 16 busy loops a test
# takes under a third of its limit (scripts/limit_shares.py lists the
# shares of a run). Read by ctest after the discovered tests are defined; a
# renamed test must be renamed here.
set_tests_properties(SecondStart.ALockWhoseHolderIsGoneNeverStopsAStart PROPERTIES TIMEOUT 240)  # 40 s
set_tests_properties(EndRequests.SigtermSighupAndSigintQuitAsFileExitDoesWithoutItsQuestion PROPERTIES TIMEOUT 240)  # 37 s
set_tests_properties(EndInWork.AnEndInAWorksFirstMomentCancelsItThenQuitsWithStatusZero PROPERTIES TIMEOUT 700)  # 140 s: 29 runs of the program
set_tests_properties(EndInWork.TheDisplaysEndInAnImportOrADropEndsTheProgramAsAnyEndDoes PROPERTIES TIMEOUT 300)  # 50 s: 10 runs of the program, each on an X server of its own
set_tests_properties(EndInWork.TheDisplaysEndInCrisLoadOrSavesEndsTheProgramAsAnyEndDoes PROPERTIES TIMEOUT 240)  # 37 s: 7 runs
set_tests_properties(LockRefusingHome.StartsWhereNoNewFileCanBeMade PROPERTIES TIMEOUT 150)  # 27 s
set_tests_properties(LoadProgressOnBus.ALoadOfManyLampsTellsItsDialogFirstAndItsFiguresAtAReadersPace PROPERTIES TIMEOUT 400)  # 18-43 s, once 108 s under load
set_tests_properties(LoadParseOnBus.AReadersRequestJustAfterReturnIsAnsweredWhileTheFileIsParsed PROPERTIES TIMEOUT 200)  # 14-16 s, 30 s beside the busy loops
set_tests_properties(BusyGuardOnBus.PressesDuringALoadStartNoOtherLoadOrSaveAndTheListEndsWhole PROPERTIES TIMEOUT 240)  # 15 s, 23-27 s beside the busy loops
set_tests_properties(LoadSelectionOnBus.TheListsSelectionIsAnsweredAtOnceDuringAndAfterALargeLoad PROPERTIES TIMEOUT 400)  # 34-37 s, 76 s beside the busy loops
set_tests_properties(LoadRowsReadOnBus.AReaderReadsTheRowsInViewToTheBottomRowAfterLoadsOf12And50000Lamps PROPERTIES TIMEOUT 400)  # 16 s
set_tests_properties(LoadRowsHeardByOrca.FlatReviewSaysEachRowInViewOnceTheBottomRowAndTheFocusedOneAfterLoadsOf12And50000Lamps PROPERTIES TIMEOUT 400)  # 20 s
# 500 cycles of a dialog over the bus: 68-80 s, 80-88 s beside the busy
# loops, 198 s under three and a half times the load.
set_tests_properties(ProgramOnBus.TheRecordOfObjectsHeardOfHoldsThoseAlive PROPERTIES TIMEOUT 600)
# The number boxes' walks and the edit walks (the edit walk, the
# custom-space walk, the whole-window history walk, each test also run on
# the further seeds of walk_seeds.cmake): up to 13 s each, up to 28 s
# beside the busy loops, some 30-71 s under more load.
foreach(name ${test_walk_TESTS})
  if(name MATCHES "^(NumberBoxes|NumberBoxModes|NumberBoxModesUnderACommaLocale)\\.")
    set_tests_properties(${name} PROPERTIES TIMEOUT 240)
  elseif(name MATCHES "^(EditWalk|CustomSpaceWalk|WindowHistoryWalk)\\.")
    set_tests_properties(${name} PROPERTIES TIMEOUT 240)
    foreach(seed ${walk_seeds})
      set_tests_properties("EditWalkSeed${seed}/${name}" PROPERTIES TIMEOUT 240)
    endforeach()
  endif()
endforeach()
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
# A folder of 100,000 files made, typed into the Open dialog, then 30 s of a
# reader's requests: 39-41 s.
set_tests_properties(LargeFolderTyped.AFolderOf100000FilesTypedThenReturnLeavesTheProgramAnsweringAReader PROPERTIES TIMEOUT 240)
set_tests_properties(FileListOnBus.TheListViewIsATableOfTheShownFoldersFilesAndTheKeysSelectTheFileTheyReach PROPERTIES TIMEOUT 240)  # 3,000 files listed
# A folder of 250,000 files made, listed in the List View and read by Orca's mouse review: 20 s.
set_tests_properties(FileViewsMouseReview.OverTheListViewsEmptyPartAt250000FilesOrcaFindsItAtOnceAndGoesOnToTheFiles PROPERTIES TIMEOUT 300)
# The same folder in the Detail View, its Name column narrowed by a drag, the calls Orca makes counted: about 25 s.
set_tests_properties(FileViewsMouseReview.OverTheDetailViewsEmptyPartBesideItsNarrowedColumnsOrcaAsksNoRowAndGoesOnToTheFiles PROPERTIES TIMEOUT 300)
