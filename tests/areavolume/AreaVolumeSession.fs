# A machinist opens the shape list from the home window, works a few shapes and closes the list.
start
click frmHome.Command1
loaded
pick form1.lstArea 3
print form2.lblType
print form2.Label2
print form2.Text3.Visible
type form2.Text1 3
click form2.Command1
print form2.txtAns
type form2.Text2 2
click form2.Command1
print form2.txtAns
# The polygon warns first; a side too long for the outside diameter then has no value.
pick form1.lstArea 23
print form2.txtAns
type form2.Text1 10
type form2.Text3 6
type form2.Text4 5
click form2.Command1
print form2.txtAns
type form2.Text4 25
click form2.Command1
print form2.txtAns
# Clear All keeps the shape.
click form2.Command2
print form2.Text1
print form2.lblType
# With the list closed, Calculate does nothing until a shape is chosen again.
pick form1.lstArea 30
type form2.Text1 2
click form2.Command1
type form2.Text1 3
close form1
click form2.Command1
print form2.txtAns
click frmHome.Command1
pick form1.lstArea 30
print form2.txtAns
type form2.Text1 1e200
click form2.Command1
print form2.txtAns
