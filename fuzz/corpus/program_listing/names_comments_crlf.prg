numora-program 1 # loan payment

01  STO 1
02  RCL g i   # rate
03
04  43 33 00
