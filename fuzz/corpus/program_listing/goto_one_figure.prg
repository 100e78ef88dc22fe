numora-program 1
01 43 33 7
02 28
