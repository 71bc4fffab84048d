show frmAllControls
pick frmAllControls.lstShapes one
