# An angle is read digit by digit, letters and all; only a text that is one number in exponent form
# is read as the value it stands for.
show frmDDtoDMS
type frmDDtoDMS.txtDD1 1.55e0
click frmDDtoDMS.Command1
print frmDDtoDMS.txtDDans
type frmDDtoDMS.txtDD1 12.5deg
click frmDDtoDMS.Command1
print frmDDtoDMS.txtDDans
type frmDDtoDMS.txtDD1 1.5e3
click frmDDtoDMS.Command1
print frmDDtoDMS.txtDDans
click frmDDtoDMS.optDD
type frmDDtoDMS.txtDD1 22.0322 deg
click frmDDtoDMS.Command1
print frmDDtoDMS.txtDDans
type frmDDtoDMS.txtDD1 1.5e2
click frmDDtoDMS.Command1
print frmDDtoDMS.txtDDans
type frmDDtoDMS.txtDD1 30.30.
click frmDDtoDMS.Command1
print frmDDtoDMS.txtDDans
# 30.30e with "Entering DMS" is 30 degrees 30 minutes: the same answer as 30.5 in decimal degrees.
show frmTRC
type frmTRC.txtTrc1 .03125
type frmTRC.txtTrc2 30.5
click frmTRC.Command1
print frmTRC.Field1230
click frmTRC.chkDMStrc
type frmTRC.txtTrc2 30.30e
click frmTRC.Command1
print frmTRC.Field1230
