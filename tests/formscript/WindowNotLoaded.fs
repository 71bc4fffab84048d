# A window that is registered but not loaded cannot be printed or driven.
print frmDialog.Caption
