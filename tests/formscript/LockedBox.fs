# No user can type into a locked answer box.
show frmAllControls
type frmAllControls.txtAnswer 5
