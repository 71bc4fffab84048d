# A chord from an angle and a radius; then the same boxes read anew for an arc length, a refused pair,
# a solved one, a box too many; then the picture, opened twice.
show frmCircSegments
print frmCircSegments.Caption
print frmCircSegments.popSeg
print frmCircSegments.lblArc
type frmCircSegments.txtAng 90
type frmCircSegments.txtRadius 1
click frmCircSegments.Command1
print frmCircSegments.lblAnsSeg
pick frmCircSegments.popSeg 3
print frmCircSegments.lblAng
click frmCircSegments.Command1
print frmCircSegments.lblAnsSeg
type frmCircSegments.txtAng 2
type frmCircSegments.txtRadius 2
click frmCircSegments.Command1
print frmCircSegments.lblAnsSeg
type frmCircSegments.txtHeight 60
click frmCircSegments.Command1
print frmCircSegments.lblAnsSeg
click frmCircSegments.Command3
click frmCircSegments.Command3
loaded
print frmCircSegImage.Caption
