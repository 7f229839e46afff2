PRO1
	  ;BRELVIK MARK DON'T CHANGE and text after it
PRO2
