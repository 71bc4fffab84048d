# A window name that no window class has ends the run.
show frmNoSuch
loaded
