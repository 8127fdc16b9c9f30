# The test that watches a window manager settle the windows of a real X
# display runs alone.
set_tests_properties(SecondStart.AMinimisedLauncherComesAboveTheToolWindowsThatComeBackWithIt PROPERTIES RUN_SERIAL TRUE)
# The tests of the print dialog on two screens and of dialogs at 200 % above a
# task bar watch openbox place and frame a dialog while the dialog is fitted.
# A dialog framed where its window last was (reported with no move) is now
# fitted from its window's place, and one whose frame openbox moved unseen is
# read anew as it is exposed; under a machine loaded far past its cores the
# 200 % test still failed twice in some 30 loaded runs (the instrument
# information's title bar above the screen once, the preferences' OK below
# their scrolled controls once), so they run alone.
set_tests_properties(DialogsOnDesktop.ThePreferencesAndTheInstrumentInformationOpenOnTheWorkAreaAt200PercentAboveATaskBar
  DialogsOnDesktop.ThePrintDialogOpensOnItsScreenEachTimeOnTwoScreensOfUnequalSize
  DialogsOnDesktop.ThePrintersPropertiesOpenOnTheWorkAreaAt200PercentAboveATaskBar PROPERTIES RUN_SERIAL TRUE)
