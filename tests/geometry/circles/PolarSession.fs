# From a present position 1, 2: to a point and back to the same distance and angle in dd.mmss.
show frmPolar
print frmPolar.Label1214
pick frmPolar.popPolar 1
print frmPolar.Label1214
type frmPolar.txtXPolarPresent 1
type frmPolar.txtYPolarPresent 2
type frmPolar.txtPolarInput1 4
type frmPolar.txtPolarInput2 6
click frmPolar.Command1
print frmPolar.txtPolarAns
pick frmPolar.popPolar 0
click frmPolar.chkDMSpolar
type frmPolar.txtPolarInput1 5
type frmPolar.txtPolarInput2 53.0748
click frmPolar.Command1
print frmPolar.txtPolarAns
type frmPolar.txtPolarInput2  53.0748
click frmPolar.Command1
print frmPolar.txtPolarAns
click frmPolar.Command2
print frmPolar.txtXPolarPresent
print frmPolar.chkDMSpolar.Value
