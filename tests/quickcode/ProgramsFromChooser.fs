# The three program windows open from the chooser that the home window's "Quick Code" button shows;
# closing the home window closes them with it.
start
click frmHome.Command4
click frmQuickCode.Command3
print frmThdMill.Caption
click frmQuickCode.Command4
print frmLatheDrill.Caption
click frmQuickCode.Command5
print frmLatheThread.Caption
loaded
close frmHome
loaded
