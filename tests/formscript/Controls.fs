# Every kind of control, driven as a user drives it, and every way of printing one.
show frmAllControls
print frmAllControls.Caption
print frmAllControls.lblTitle
print frmAllControls.lblTitle.Caption

# Text boxes: typed text with escapes and characters beyond ASCII, a locked answer box written by a button.
type frmAllControls.txtInput 1.25
print frmAllControls.cmdCalc
click frmAllControls.cmdCalc
print frmAllControls.txtAnswer
print frmAllControls.txtAnswer.Text
type frmAllControls.txtInput 45° a\tb\\c\r\nd
print frmAllControls.txtInput
type frmAllControls.txtInput α=30
print frmAllControls.txtInput
type frmAllControls.txtInput  leading blank
print frmAllControls.txtInput
type frmAllControls.txtInput
print frmAllControls.txtInput

# A check box prints 0/1; writing its value runs its Click.
print frmAllControls.chkDMS
print frmAllControls.chkDMS.Value
click frmAllControls.chkDMS
print frmAllControls.chkDMS.Value
print frmAllControls.lblMode
click frmAllControls.chkDMS
print frmAllControls.lblMode

# Option buttons print True/False and are exclusive within the window or their frame.
print frmAllControls.optInch.Value
click frmAllControls.optMm
print frmAllControls.optInch.Value
print frmAllControls.optMm.Value
print frmAllControls.Frame1
click frmAllControls.Option1(2)
print frmAllControls.Option1(2)
print frmAllControls.Option1(2).Value
print frmAllControls.lblSides
click frmAllControls.Option1(0)
print frmAllControls.Option1(2).Value
print frmAllControls.optMm.Value

# A list box: a click on the entry already selected runs Click again.
print frmAllControls.lstShapes.ListIndex
print frmAllControls.lstShapes.ListCount
print frmAllControls.lstShapes.List(2)
pick frmAllControls.lstShapes 1
click frmAllControls.lstShapes
print frmAllControls.lblPicked
print frmAllControls.lstShapes
print frmAllControls.lstShapes.ListIndex

# A drop-down combo never adds typed text; typing the exact text of an entry is picking it.
type frmAllControls.cboSize 5/8
print frmAllControls.cboSize
print frmAllControls.cboSize.ListIndex
print frmAllControls.cboSize.ListCount
type frmAllControls.cboSize 3/8
print frmAllControls.cboSize.ListIndex
print frmAllControls.lblSize.Caption
pick frmAllControls.cboSize 2
print frmAllControls.lblSize
print frmAllControls.cboSize.Text

# A drop-down list whose Click sets the combo's index from code, which runs the combo's Click.
pick frmAllControls.popMode 1
print frmAllControls.popMode
print frmAllControls.cboSize
print frmAllControls.lblSize

# The spinner steps the box it is bound to, within its range.
print frmAllControls.txtPlaces
spin frmAllControls.UpDown1 up
print frmAllControls.txtPlaces
spin frmAllControls.UpDown1 up
spin frmAllControls.UpDown1 up
print frmAllControls.UpDown1
type frmAllControls.txtPlaces 2
spin frmAllControls.UpDown1 down
print frmAllControls.UpDown1.Value
print frmAllControls.txtPlaces

# A timer ticks as time passes.
print frmAllControls.Timer1.Enabled
click frmAllControls.cmdTimer
print frmAllControls.Timer1.Enabled
wait 1.2
print frmAllControls.lblTicks
wait 0.3
print frmAllControls.lblTicks

# Visible and Enabled of any control.
print frmAllControls.cmdDisabled.Enabled
print frmAllControls.cmdCalc.Enabled
print frmAllControls.lblHidden.Visible
print frmAllControls.Image1.Visible
print frmAllControls.Line1.Visible
print frmAllControls.mnuDialog.Enabled
print frmAllControls.mnuFile

# Message boxes: an OK box needs no answer; a Yes/No box takes the next queued answer.
click frmAllControls.cmdHelp
type frmAllControls.txtInput 2
answer 7
click frmAllControls.cmdClear
print frmAllControls.txtInput
answer 6
click frmAllControls.cmdClear
print frmAllControls.txtInput

close frmAllControls
loaded
