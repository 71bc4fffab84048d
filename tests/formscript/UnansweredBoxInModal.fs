show frmAllControls
click frmAllControls.mnuDialog
click frmDialog.cmdCancel
loaded
