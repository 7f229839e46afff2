START: X = 1
INCLUDE "part.bas" and text after the closing quote
.AFTER: GOTO .INSIDE
INCLUDE   part2.bas   
PROCEDURE
