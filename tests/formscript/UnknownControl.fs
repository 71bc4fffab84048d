show frmAllControls
print frmAllControls.lblTitle
click frmAllControls.cmdNoSuch
loaded
