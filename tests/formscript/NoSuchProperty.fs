show frmAllControls
print frmAllControls.lblTitle.Value
