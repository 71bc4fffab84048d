# Lines ended the Windows way: the carriage return is not part of the typed text.
show frmAllControls
type frmAllControls.txtInput 5
print frmAllControls.txtInput
