INCLUDE "ping.bas"
