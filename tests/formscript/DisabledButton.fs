# No user can click a disabled button.
show frmAllControls
click frmAllControls.cmdDisabled
