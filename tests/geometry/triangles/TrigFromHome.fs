# The home list and the quick launcher both open the trigonometry chooser.
start
print frmHome.lstSelection.List(30)
pick frmHome.lstSelection 30
loaded
print frmTrigMain.Caption
close frmTrigMain
loaded
print frmHome.Combo1.List(2)
pick frmHome.Combo1 2
loaded
click frmTrigMain.Command2
loaded
