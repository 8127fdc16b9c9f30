# The test that watches a window manager settle the windows of a real X
# display runs alone.
set_tests_properties(SecondStart.AMinimisedLauncherComesAboveTheToolWindowsThatComeBackWithIt PROPERTIES RUN_SERIAL TRUE)
# The tests of the print dialog on two screens and of dialogs at 200 % above a
# task bar watch openbox place and frame a dialog while the dialog is fitted:
# under a machine loaded far past its cores, the window manager can still put
# a dialog back at a place it read while framing it, its title bar above the
# screen, unseen by the fit (a race not yet closed); they run alone.
set_tests_properties(DialogsOnDesktop.ThePreferencesAndTheInstrumentInformationOpenOnTheWorkAreaAt200PercentAboveATaskBar
  DialogsOnDesktop.ThePrintDialogOpensOnItsScreenEachTimeOnTwoScreensOfUnequalSize
  DialogsOnDesktop.ThePrintersPropertiesOpenOnTheWorkAreaAt200PercentAboveATaskBar PROPERTIES RUN_SERIAL TRUE)
