# A machinist's session: the chooser opens both triangle calculators; each one answers, goes back to
# its input with the result view's "Done" and closes with the input view's "Done".
show frmTrigMain
print frmTrigMain.Caption
print frmTrigMain.Label1
click frmTrigMain.Command1
print frmTrig.Caption
print frmTrig.popSides
print frmTrig.lblSideOne

# Angle C in dd.mmss (36° 52' 12") and the hypotenuse.
pick frmTrig.popSides 6
click frmTrig.chkDMS
type frmTrig.txtSideOne 36.5212
type frmTrig.txtSideTwo 10
click frmTrig.Command1
print frmTrig.field2747
print frmTrig.popSides.Visible
click frmTrig.Command3
print frmTrig.field2747.Visible
print frmTrig.txtSideOne
click frmTrig.Command4
loaded

# Two sides and the angle opposite the shorter one: two triangles.
click frmTrigMain.Command2
print frmOblique.Caption
type frmOblique.txtO_Side_a 5
type frmOblique.txtO_Side_b 8
type frmOblique.txtO_Angle_A 30
click frmOblique.cmdOblCalc
print frmOblique.txtOblAns
click frmOblique.cmdOblDone
print frmOblique.txtOblAns.Visible
print frmOblique.txtO_Angle_A

# A fourth value is one too many.
type frmOblique.txtO_Side_c 9
click frmOblique.cmdOblCalc
print frmOblique.txtOblAns.Visible
click frmOblique.cmdODone
loaded
