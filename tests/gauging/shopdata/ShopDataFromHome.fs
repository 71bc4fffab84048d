# Every shop-data window opens from the home window and answers a first calculation.
start
click frmHome.Command3
print frmConversions.Caption
pick frmConversions.popUnitType 9
pick frmConversions.lstUnitToConv 4
type frmConversions.txtToConvert 3
click frmConversions.Command1
print frmConversions.txtConvAns
pick frmHome.lstSelection 15
print frmWeight.Caption
type frmWeight.txtDiaW 2
type frmWeight.txtThruW 1
type frmWeight.txtLengthW 12
type frmWeight.txtQtyW 2
type frmWeight.txtCost 1.5
click frmWeight.Command1
print frmWeight.txtWeightAns
click frmWeight.Command2
type frmWeight.txtDiaW 2
type frmWeight.txtThruW 0
type frmWeight.txtLengthW 12
click frmWeight.Command1
print frmWeight.txtWeightAns
pick frmHome.lstSelection 20
print frmSfmToRpm.Caption
type frmSfmToRpm.txtSfm 100
type frmSfmToRpm.txtDia 1
click frmSfmToRpm.Command1
print frmSfmToRpm.lblRpm
pick frmHome.lstSelection 14
print frmIpmIpr.Caption
click frmIpmIpr.optIpm
type frmIpmIpr.txtSfm2 300
type frmIpmIpr.txtCutter .5
type frmIpmIpr.txtChipLoad .004
type frmIpmIpr.txtFlutes 4
click frmIpmIpr.Command1
print frmIpmIpr.lblAns
pick frmHome.lstSelection 7
print frmDDtoDMS.Caption
click frmDDtoDMS.optDD
type frmDDtoDMS.txtDD1 22.0322
click frmDDtoDMS.Command1
print frmDDtoDMS.txtDDans
pick frmHome.lstSelection 29
print frmTRC.Caption
type frmTRC.txtTrc1 .03125
type frmTRC.txtTrc2 90
click frmTRC.Command1
print frmTRC.Field1230
click frmTRC.Command3
loaded
# Chosen again, a window comes back as it was left.
close frmTRC
pick frmHome.lstSelection 14
print frmIpmIpr.lblChipLoad
print frmIpmIpr.txtFlutes
pick frmHome.lstSelection 29
print frmTRC.txtTrc2
