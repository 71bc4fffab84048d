# A script that ends while a modal window is still shown is faulty.
show frmAllControls
click frmAllControls.mnuDialog
type frmDialog.txtName x
