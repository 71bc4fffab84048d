# Only \t \r \n and \\ are escapes in typed text.
show frmAllControls
type frmAllControls.txtInput 5\q
