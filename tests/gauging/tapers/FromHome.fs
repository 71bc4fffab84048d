# The home list opens the five windows; the tapers window from the quick launcher too. Each shows its
# diagram or help window; the dovetail help window says so when its picture files are not beside it.
start
print frmHome.lstSelection.List(26)
pick frmHome.lstSelection 26
print frmTapers.Caption
print frmTapers.lbl3
pick frmTapers.popTaper 0
print frmTapers.lbl3
type frmTapers.txt1 1
type frmTapers.txt2 .75
type frmTapers.txt3 4
click frmTapers.Command1
print frmTapers.txtTaperAns
click frmTapers.Command3
close frmTapers
print frmHome.Combo1.List(1)
pick frmHome.Combo1 1
print frmTapers.lbl3
print frmHome.lstSelection.List(9)
pick frmHome.lstSelection 9
print frmRoll.Caption
click frmRoll.Command3
print frmDoveHelp.popDps
print frmHome.lstSelection.List(22)
pick frmHome.lstSelection 22
click frmSinePlate.Command3
print frmHome.lstSelection.List(11)
pick frmHome.lstSelection 11
click frmPinInaDiamond.Command3
print frmHome.lstSelection.List(31)
pick frmHome.lstSelection 31
print frmTruePos.Caption
loaded
