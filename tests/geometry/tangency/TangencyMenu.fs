# A user opens the tangency menu, switches to dd.mmss angles and works two blend solvers.
show frmTangency
print frmTangency.Caption
print frmTangency.lstTpoints.ListCount
print frmTangency.lstTpoints.List(6)
click frmTangency.chkDMStp
pick frmTangency.lstTpoints 1
print frmARA.Caption
type frmARA.txtA1ara 35.3
type frmARA.txtA2ara 15
type frmARA.txtRadara 1
click frmARA.Command1
print frmARA.txtAnsara

# Unticking the box reads the same texts as decimal degrees at the next Calculate.
click frmTangency.chkDMStp
click frmARA.Command1
print frmARA.txtAnsara
click frmARA.Command3

# The profile answer starts with an empty line; a dd.mmss angle reading as zero is refused.
pick frmTangency.lstTpoints 2
type frmAra2.txtHgt1Rar2 2
type frmAra2.txtAng1Rar2 60
type frmAra2.txtHgt2Rar2 2
type frmAra2.txtAng2Rar2 60
type frmAra2.txtRadRar2 .5
click frmAra2.Command1
print frmAra2.txtAnsRar2
click frmTangency.chkDMStp
type frmAra2.txtAng2Rar2 0.00001
click frmAra2.Command1
print frmAra2.txtAnsRar2
loaded

# Closing the menu leaves the solvers and the switch as they are; the reopened menu shows it unticked.
close frmTangency
show frmTangency
print frmTangency.chkDMStp.Value
type frmAra2.txtAng2Rar2 59.6
click frmAra2.Command1
print frmAra2.txtAnsRar2
