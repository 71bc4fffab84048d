show frmAllControls
pick frmAllControls.lstShapes 3
