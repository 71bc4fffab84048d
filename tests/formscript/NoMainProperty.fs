# An image has no main property to print: the script must name one.
show frmAllControls
print frmAllControls.Image1.Visible
print frmAllControls.Image1
