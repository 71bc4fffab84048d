# A Yes/No box with no answer queued ends the run; the OK box before it needs none.
show frmAllControls
click frmAllControls.cmdHelp
click frmAllControls.cmdClear
loaded
