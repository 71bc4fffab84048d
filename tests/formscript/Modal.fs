# While a modal window is shown the next lines are played inside it; the menu entry that showed it goes
# on once the window hides or unloads.
show frmAllControls
click frmAllControls.mnuDialog
loaded
print frmDialog.Caption
print frmAllControls.lblDialog
type frmDialog.txtName Bolt circle
click frmDialog.cmdOK
print frmAllControls.lblDialog
loaded

# A Yes/No box inside the modal window: No keeps it open, Yes unloads it.
click frmAllControls.mnuDialog
answer 7
click frmDialog.cmdCancel
print frmDialog.txtName
answer 6
click frmDialog.cmdCancel
print frmAllControls.lblDialog
loaded

# Time passes inside the modal window too.
click frmAllControls.cmdTimer
click frmAllControls.mnuDialog
wait 1
click frmDialog.cmdOK
print frmAllControls.lblTicks
