# A user enters three points: the second one's dialog is closed with its close box, which counts it as
# (0, 0). The new coordinates appear once the last point is in; the points as typed are kept for
# "View Old Points", also after the window was closed and opened again.
show frmRotate
print frmRotate.cboPoints
type frmRotate.txtXNewOrigin 1
type frmRotate.txtYNewOrigin 2
type frmRotate.txtRotateDeg 30
click frmRotate.Command1
print frmPointsRotate.Caption
print frmPointsRotate.lblPointNum
print frmPointsRotate.lblX
type frmPointsRotate.txtXtoShift 3
type frmPointsRotate.txtYtoShift 2
click frmPointsRotate.Command1
print frmPointsRotate.lblPointNum
print frmPointsRotate.txtXtoShift
close frmPointsRotate
print frmPointsRotate.lblY
type frmPointsRotate.txtXtoShift 1
type frmPointsRotate.txtYtoShift 2abc
click frmPointsRotate.Command1
print frmRotate.txtRotated
loaded
close frmRotate
show frmRotate
print frmRotate.cboPoints
print frmRotate.txtRotated
click frmRotate.Command2
print frmoldpoints.Caption
print frmoldpoints.Text1
click frmoldpoints.Command1
loaded

# The spinner steps the count; a count that cannot be sized asks for no point.
spin frmRotate.UpDown1 up
print frmRotate.cboPoints
type frmRotate.cboPoints -1
click frmRotate.Command1
print frmRotate.txtRotated
