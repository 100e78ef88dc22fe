numora-program 1
01 44 5 STO 6
