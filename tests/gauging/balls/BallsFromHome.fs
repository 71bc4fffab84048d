# The home list opens the five ball windows; ball drop and the two-ball checks open their diagrams.
start
print frmHome.lstSelection.List(0)
pick frmHome.lstSelection 0
print frmHome.lstSelection.List(1)
pick frmHome.lstSelection 1
print frmHome.lstSelection.List(17)
pick frmHome.lstSelection 17
print frmHome.lstSelection.List(32)
pick frmHome.lstSelection 32
print frmHome.lstSelection.List(33)
pick frmHome.lstSelection 33
loaded
print frmBallDrop.Caption
print frmBallSub.Caption
print frmMinMaxBall.Caption
print frmBallToBall.Caption
print frmFaceToBall.Caption
click frmBallDrop.Command3
click frmBallToBall.Command3
click frmFaceToBall.Command3
loaded
print frmBDImage.cboBallView
# A hole depth session in dd.mmss: 59 degrees entered as 59.00.
click frmBallDrop.chkDMSbd
pick frmBallDrop.popSelDropOrDia 2
type frmBallDrop.txtAngDrop 59.00
type frmBallDrop.txtBallDrop .375
type frmBallDrop.txtDropOrDia .5
type frmBallDrop.txtThruHole .25
type frmBallDrop.txtHoleDepth -.8
click frmBallDrop.Command1
print frmBallDrop.txtDropAns
click frmBallDrop.cmdMinBall
close frmBallDrop
show frmBallDrop
print frmBallDrop.popSelDropOrDia
print frmBallDrop.txtHoleDepth
