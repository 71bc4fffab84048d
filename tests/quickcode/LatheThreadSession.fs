# A metric thread cut in inches, then its block numbers stripped for a control that numbers itself.
show frmLatheThread
pick frmLatheThread.popThdUnits 1
type frmLatheThread.fldLT_Major 12
type frmLatheThread.fldLT_tpu 1.75
type frmLatheThread.fldLT_xstart .5
type frmLatheThread.fldLT_zstart .1
type frmLatheThread.fldLT_zdist -.75
pick frmLatheThread.popMcode 1
click frmLatheThread.Command1
print frmLatheThread.fldLT_Ans
click frmLatheThread.Command3
print frmLatheThread.fldLT_Ans
# Manual passes: the box shows only then; an empty one cannot be divided into.
pick frmLatheThread.popPasses 1
print frmLatheThread.fld_passes.Visible
click frmLatheThread.Command1
print frmLatheThread.fldLT_Ans
type frmLatheThread.fld_passes 3
click frmLatheThread.Command1
print frmLatheThread.fldLT_Ans
