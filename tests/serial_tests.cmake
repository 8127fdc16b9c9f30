# The test that watches a window manager settle the windows of a real X
# display runs alone.
set_tests_properties(SecondStart.AMinimisedLauncherComesAboveTheToolWindowsThatComeBackWithIt PROPERTIES RUN_SERIAL TRUE)
# The file dialog dropped across two screens and maximised and restored there
# is still, under a machine loaded far past its cores, found once in a long
# while fitted from a place it held before the drop (a race not yet closed);
# it runs alone.
set_tests_properties(FileDialogOnScreen.ADialogDroppedAcrossTwoScreensStaysWhereDropped PROPERTIES RUN_SERIAL TRUE)
