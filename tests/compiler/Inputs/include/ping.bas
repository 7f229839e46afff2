INCLUDE "pong.bas"
