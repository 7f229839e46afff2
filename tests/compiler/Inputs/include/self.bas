X = 1
INCLUDE self.bas
INCLUDE self.bas
Y = 2
