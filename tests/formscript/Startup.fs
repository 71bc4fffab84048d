# The program starts from a store the script fills; the start window waits three seconds while the
# splash timer changes its label twice, then places itself from the settings.
setting Xpos Xpos 1200
setting Ypos Ypos 900
stored Xpos Xpos
stored Reg Runs
start
loaded
print frmHome.Caption
print frmHome.Top
print frmHome.Left
print frmHome.lblStatus
print frmHome.mnuExit
click frmHome.cmdOpen
loaded

# Closing the start window asks first; No keeps everything open.
answer 7
close frmHome
loaded

# Yes ends the program: every window goes, and the window counted its run in the store.
answer 6
close frmHome
loaded
stored Reg Runs

# A new run on the same store; this time the window closes itself from its menu.
start
print frmHome.Top
print frmHome.lblStatus
answer 6
click frmHome.mnuExit
loaded
stored Reg Runs
