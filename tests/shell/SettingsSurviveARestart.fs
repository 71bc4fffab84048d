# A user changes both settings, closes the program and starts it again: the new decimal places, the
# launcher entry and the window's position are what the next run starts with.
start
print frmHome.Caption
print frmHome.Top
print frmHome.Left
print frmHome.Combo1
print frmHome.Combo1.List(1)
click frmHome.mnuSettings
print frmSettings.Text1
spin frmSettings.UpDown1 down
spin frmSettings.UpDown1 down
click frmSettings.Command1
pick frmSettings.lstSelection 28
spin frmSettings.UpDown2 up
click frmSettings.Command2
print frmHome.Combo1.List(1)
print frmHome.Combo1.ListCount
type frmSettings.Text1 7
click frmSettings.Command1
loaded
close frmHome
loaded
stored Reg DecPlace
stored Quicklaunch 2
stored Xpos Xpos
stored Ypos Ypos

# The next run starts with them.
start
loaded
print frmHome.Combo1.List(1)
click frmHome.mnuSettings
print frmSettings.Text1
print frmSettings.Text2
print frmSettings.lstSelection.ListIndex
