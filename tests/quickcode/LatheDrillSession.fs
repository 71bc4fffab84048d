# Percentage pecks with a minimum below .03: asked first, refused once, then drilled.
show frmLatheDrill
pick frmLatheDrill.popDrillType 2
print frmLatheDrill.fldMinPeck.Visible
type frmLatheDrill.fldx_start 0
type frmLatheDrill.fldz_start .5
type frmLatheDrill.fldr_plane .1
type frmLatheDrill.fld_chipclearance .02
type frmLatheDrill.fldq_peck .1
type frmLatheDrill.fldz_depth .25
type frmLatheDrill.fld_feedrate -3
type frmLatheDrill.fldPer_peck 60
type frmLatheDrill.fldMinPeck .025
answer 7
click frmLatheDrill.Command1
print frmLatheDrill.fld_lathe_drill_ans
print frmLatheDrill.fld_feedrate
answer 6
click frmLatheDrill.Command1
print frmLatheDrill.fld_lathe_drill_ans
click frmLatheDrill.Command3
print frmLatheDrill.fld_lathe_drill_ans
# Pecks that shrink below the written 0.0001 never feed twice to one depth, and end at the typed bottom.
type frmLatheDrill.fldz_start 0
type frmLatheDrill.fldr_plane .1
type frmLatheDrill.fld_chipclearance .05
type frmLatheDrill.fldq_peck .0001
type frmLatheDrill.fldz_depth .0003
type frmLatheDrill.fld_feedrate 5
type frmLatheDrill.fldPer_peck 50
type frmLatheDrill.fldMinPeck .00005
answer 6
click frmLatheDrill.Command1
print frmLatheDrill.fld_lathe_drill_ans
# Percentage pecks from a Z Start near 1E11 are summed from the start: the last feed is the bottom .9913.
type frmLatheDrill.fldz_start 99999999999
type frmLatheDrill.fld_chipclearance .01
type frmLatheDrill.fldq_peck .001
type frmLatheDrill.fldz_depth .00873
type frmLatheDrill.fldPer_peck 75
type frmLatheDrill.fldMinPeck .0001
answer 6
click frmLatheDrill.Command1
print frmLatheDrill.fld_lathe_drill_ans
