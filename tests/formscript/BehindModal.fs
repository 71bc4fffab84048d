# While the dialog is modal, the window behind it takes no input.
show frmAllControls
click frmAllControls.mnuDialog
print frmAllControls.Caption
click frmAllControls.cmdCalc
