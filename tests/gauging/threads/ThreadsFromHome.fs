# The home list opens the thread and hole windows. A three-wire check from a measurement, then a wire
# out of limits refused with No; a numbered tap; a cusp height, then a step over with none; each picture
# window.
start
pick frmHome.lstSelection 28
print frmThreeWire.Caption
print frmThreeWire.txtMultiThd
type frmThreeWire.txtTPI 20
type frmThreeWire.txtWireSize .0289
type frmThreeWire.txtPitchOrOverWire .2609
click frmThreeWire.Command1
print frmThreeWire.txtTWans
type frmThreeWire.txtWireSize .05
answer 7
click frmThreeWire.Command1
print frmThreeWire.txtTWans
type frmThreeWire.popTypThd ISO Metric (60°)
print frmThreeWire.popTypThd.ListIndex
pick frmHome.lstSelection 25
type frmTap.txtPitch 24
click frmTap.chkTapNo
print frmTap.Field1994
type frmTap.txtTapSize 10
click frmTap.Command1
print frmTap.txtTapAns
click frmTap.Command3
pick frmHome.lstSelection 5
click frmCounterSink.Command3
pick frmHome.lstSelection 6
type frmCusp.txtStepOrCusp .5
type frmCusp.txtRadCusp .25
click frmCusp.Command1
print frmCusp.txtCuspAns
# A step over that leaves no cusp at all takes the earlier answer away.
type frmCusp.txtStepOrCusp -.6
click frmCusp.Command1
print frmCusp.txtCuspAns
click frmCusp.Command3
pick frmHome.lstSelection 10
click frmDrillTip.Command3
loaded
