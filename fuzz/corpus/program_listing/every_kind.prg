numora-program 1
01  5         5
02  44 40 5   STO + 5
03  42 15     f FV
04  43 33 01  g RDN 0 1
05  45 43 11  RCL g n
06  44 48 3   STO . 3
07  43 31     g R/S
08  31        R/S
09  22        1/x
10  43 34     g x<>y
11  43 35     g CLx
12  9         9
13  45 0      RCL 0
14  42 3      f 3
15  42 48     f .
16  42 32     f SST
