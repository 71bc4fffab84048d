# The chooser opens from the home window's button, its lists from the chooser and from the quick launcher.
setting Quicklaunch 1 Grid Hole Pattern
setting Quicklaunch 2 Bolt Circle
start
click frmHome.Command4
print frmQuickCode.Caption
click frmQuickCode.Command1
print frmBoltCircle.Caption
type frmBoltCircle.Text1 3
type frmBoltCircle.Text2 4
type frmBoltCircle.Text3 1
type frmBoltCircle.Text4 1
type frmBoltCircle.Text5 0
click frmBoltCircle.Command1
print frmBoltCircle.Text7
close frmBoltCircle
pick frmHome.Combo1 1
print frmBoltCircle.Text7
click frmQuickCode.Command2
print frmGrid.Caption
close frmGrid
pick frmHome.Combo1 0
type frmGrid.txtX 0
type frmGrid.txtY 0
type frmGrid.txtHx 3
type frmGrid.txtHy 2
type frmGrid.txtXstep 1
type frmGrid.txtYstep .5
click frmGrid.Command1
print frmGrid.txtGridAns
type frmGrid.txtHx 0.4
type frmGrid.txtHy 5
click frmGrid.Command1
print frmGrid.txtGridAns
loaded
